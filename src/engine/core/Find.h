// Lookups in the current world. "First" means the one made first, which within a scene is the one written first.
#pragma once

#include "engine/core/World.h"

namespace engine {

namespace detail {
template <class T>
bool IsOfType(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}
}  // namespace detail

/// The first component that is a T, which may be a base or an interface. Disabled components count.
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
  return dynamic_cast<T*>(World::Current().index.First(detail::IsOfType<T>, search));
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (Component* component : World::Current().index.All(detail::IsOfType<T>, search)) {
    all.emplace_back(dynamic_cast<T*>(component));
  }
  return all;
}

/// The first object of that name; "Room/Door" finds the child of one.
Ref<Object> FindObject(std::string_view name, Search search = Search::ActiveOnly);

/// These see active objects only.
Ref<Object> FindObjectWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsInLayer(int layer);

/// Orders objects by how near they are to `from` in the tree: its own subtree, then its parent's, and so on.
std::pair<int, int> TreeDistance(const Object& from, const Object& to);

}  // namespace engine
