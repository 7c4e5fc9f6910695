/*
 * Answers each lookup from the current world's index, whose lists are in creation order, and
 * copies what it finds into Refs.
 */
#include "engine/core/Find.h"

namespace engine {
namespace {

std::vector<Ref<Object>> ActiveAmong(std::span<Object* const> objects) {
  std::vector<Ref<Object>> active;
  for (Object* object : objects) {
    if (object->IsActive()) active.emplace_back(object);
  }
  return active;
}

}  // namespace

Ref<Object> FindObject(std::string_view name, Search search) {
  const auto slash = name.find('/');
  // With "Room/Door" each Room is tried in turn, so an older Room without a Door does not hide a
  // younger one that has it.
  for (Object* object : World::Current().index.byName[name.substr(0, slash)]) {
    const Ref<Object> found = slash == std::string_view::npos ? object : object->FindChild(name.substr(slash + 1));
    if (found && (found->IsActive() || search == Search::IncludeInactive)) return found;
  }
  return {};
}

Ref<Object> FindObjectWithTag(std::string_view tag) {
  const auto tagged = World::Current().index.byTag[tag];
  const auto found = std::ranges::find_if(tagged, &Object::IsActive);
  return found == tagged.end() ? nullptr : *found;
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
  return ActiveAmong(World::Current().index.byTag[tag]);
}

std::vector<Ref<Object>> FindObjectsInLayer(int layer) { return ActiveAmong(World::Current().index.byLayer[layer]); }

// Climbs from `from` to the nearest ancestor that holds `to`, then counts the steps down: itself
// gives {0, 0}, its child {0, 1}, its parent {1, 0}, a sibling {1, 1}. Without a shared root both
// loops end at null.
std::pair<int, int> TreeDistance(const Object& from, const Object& to) {
  int up = 0;
  const Object* shared = &from;
  for (; shared && !to.IsWithin(*shared); shared = shared->Parent()) ++up;
  int down = 0;
  for (const Object* each = &to; each != shared; each = each->Parent()) ++down;
  return {up, down};
}

}  // namespace engine
