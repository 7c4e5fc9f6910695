#include "characters/Cast.h"

#include "engine/assets/Scenes.h"

namespace sorvane {
namespace {

struct Registry : Tracked {
  Registry() {
    Scenes::OnSceneLoaded.Subscribe(this, [this](const std::string&) { Rebuild(); });
    Rebuild();
  }

  void Rebuild() {
    player = Find<PlayerController>(Search::IncludeInactive);
    members.clear();
    for (const auto& npc : FindAll<NpcController>(Search::IncludeInactive)) members[npc->npcId].push_back(npc);
  }

  Ref<PlayerController> player;
  std::map<std::string, std::vector<Ref<NpcController>>, std::less<>> members;
};

/// Someone who is switched off within the active story scene still counts for more than a copy in another.
int Presence(const Ref<NpcController>& npc) {
  if (!npc) return -1;
  const Object* group = npc->object.Parent();
  return npc->object.IsActive() + (!group || group->IsActive());
}

}  // namespace

void Cast::RebuildCast() { PerWorld<Registry>().Rebuild(); }

Ref<PlayerController> Cast::Dize() { return PerWorld<Registry>().player; }

Ref<NpcController> Cast::Member(std::string_view npcId) {
  const auto& members = PerWorld<Registry>().members;
  const auto found = members.find(npcId);
  if (found == members.end()) throw std::out_of_range(fmt::format("There is no '{}' in this scene's cast", npcId));
  // Story scenes that share a place each bring their own copy of a character; the one on stage is meant.
  return *std::ranges::max_element(found->second.rbegin(), found->second.rend(), {}, Presence);
}

}  // namespace sorvane
