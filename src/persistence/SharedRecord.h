// How the game reaches the records of a savegame.
#pragma once

#include <memory>

#include "Game.h"

namespace sorvane {

/// A shared pointer that throws EmptyRefError when an empty one is used, as a Ref does.
template <class T>
class SharedRecord {
 public:
  SharedRecord() = default;
  explicit SharedRecord(T record) : record_(std::make_shared<T>(std::move(record))) {}

  T* Get() const { return record_.get(); }
  explicit operator bool() const { return record_ != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!record_) ThrowEmptyRef(TypeName<T>());
    return *record_;
  }
  bool operator==(const SharedRecord&) const = default;

 private:
  std::shared_ptr<T> record_;
};

}  // namespace sorvane
