// The tables behind every lookup of objects and components. Their lists are in the order of creation.
#pragma once

#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class Key>
class ObjectsBy {
 public:
  template <class K>
  std::span<Object* const> operator[](const K& key) const {
    const auto found = lists_.find(key);
    return found == lists_.end() ? std::span<Object* const>{} : found->second;
  }

  void Add(Object& object, const Key& key) {
    auto& list = lists_[key];
    list.insert(PlaceOf(object, list), &object);
  }

  void Remove(Object& object, const Key& key) {
    const auto found = lists_.find(key);
    found->second.erase(PlaceOf(object, found->second));
    if (found->second.empty()) lists_.erase(found);
  }

  void Move(Object& object, const Key& from, const Key& to) {
    Remove(object, from);
    Add(object, to);
  }

 private:
  static auto PlaceOf(const Object& object, std::vector<Object*>& list) {
    return std::ranges::lower_bound(list, object.Serial(), {}, &Object::Serial);
  }

  std::map<Key, std::vector<Object*>, std::less<>> lists_;
};

class Index {
 public:
  /// Answers alike for all components of one concrete type.
  using TypeTest = bool (*)(Component&);

  ObjectsBy<std::string> byName;
  ObjectsBy<std::string> byTag;
  ObjectsBy<int> byLayer;

  void Add(Object& object);
  void Remove(Object& object);
  void Add(Component& component);
  void Remove(Component& component);

  Component* First(TypeTest test, Search search);
  std::vector<Component*> All(TypeTest test, Search search);

 private:
  using Bucket = std::vector<Component*>;
  /// The concrete types that pass a test, and those that had no instance to try it on yet.
  struct Query {
    std::vector<const Bucket*> matching;
    std::vector<const Bucket*> untested;
  };

  const std::vector<const Bucket*>& BucketsFor(TypeTest test);

  std::unordered_map<const TypeInfo*, Bucket> buckets_;
  std::unordered_map<TypeTest, Query> queries_;
};

}  // namespace engine
