/*
 * Keeps components in one bucket per concrete type and remembers, for each type test asked so far,
 * which buckets pass it. A test runs once per type, on an instance of it, and later lookups walk
 * the matching buckets only. Buckets stay when they run empty, so the pointers that queries hold
 * into the map remain valid.
 */
#include "engine/core/Index.h"

namespace engine {
namespace {

bool IsSeen(const Component& component, Search search) {
  return !component.IsDestroyed() && (search == Search::IncludeInactive || component.object.IsActive());
}

}  // namespace

void Index::Add(Object& object) {
  byName.Add(object, object.Name());
  byTag.Add(object, object.Tag());
  byLayer.Add(object, object.Layer());
}

void Index::Remove(Object& object) {
  byName.Remove(object, object.Name());
  byTag.Remove(object, object.Tag());
  byLayer.Remove(object, object.Layer());
}

void Index::Add(Component& component) {
  const auto [bucket, isNew] = buckets_.try_emplace(&component.GetType());
  bucket->second.push_back(&component);
  if (!isNew) return;
  // Earlier queries have not met this type; BucketsFor tries it when they are next asked.
  for (auto& [test, query] : queries_) query.untested.push_back(&bucket->second);
}

void Index::Remove(Component& component) {
  Bucket& bucket = buckets_.at(&component.GetType());
  // The binary search needs the bucket sorted by serial, and Add only appends, so components must
  // be added in rising order.
  bucket.erase(std::ranges::lower_bound(bucket, component.Serial(), {}, &Component::Serial));
}

const std::vector<const Index::Bucket*>& Index::BucketsFor(TypeTest test) {
  const auto [entry, isNew] = queries_.try_emplace(test);
  Query& query = entry->second;
  if (isNew) {
    for (const auto& [type, bucket] : buckets_) query.untested.push_back(&bucket);
  }
  std::erase_if(query.untested, [&](const Bucket* bucket) {
    // Without an instance there is nothing to test, so the bucket waits.
    if (bucket->empty()) return false;
    if (test(*bucket->front())) query.matching.push_back(bucket);
    return true;
  });
  return query.matching;
}

Component* Index::First(TypeTest test, Search search) {
  Component* first = nullptr;
  for (const Bucket* bucket : BucketsFor(test)) {
    const auto found = std::ranges::find_if(*bucket, [&](const Component* each) { return IsSeen(*each, search); });
    // Within a bucket the first hit is the oldest, so only one hit per bucket needs comparing.
    if (found != bucket->end() && (!first || (*found)->Serial() < first->Serial())) first = *found;
  }
  return first;
}

std::vector<Component*> Index::All(TypeTest test, Search search) {
  std::vector<Component*> all;
  for (const Bucket* bucket : BucketsFor(test)) {
    std::ranges::copy_if(*bucket, std::back_inserter(all),
                         [&](const Component* each) { return IsSeen(*each, search); });
  }
  std::ranges::sort(all, {}, &Component::Serial);
  return all;
}

}  // namespace engine
