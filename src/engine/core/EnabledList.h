// The components of one kind that are enabled in the current world, for the few rules that look at all of them every
// frame and should not search the world for them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// The enabled Ts of the current world, in the order in which they were enabled. A T joins in its OnEnabled and leaves
/// in its OnDisabled.
template <class T>
std::vector<T*>& EnabledList() {
  struct Enabled {
    std::vector<T*> all;
  };
  return PerWorld<Enabled>().all;
}

template <class T>
void JoinEnabledList(T* each) {
  EnabledList<T>().push_back(each);
}

template <class T>
void LeaveEnabledList(T* each) {
  std::erase(EnabledList<T>(), each);
}

}  // namespace engine
