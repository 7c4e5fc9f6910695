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
    for (const auto& npc : FindAll<NpcController>(Search::IncludeInactive)) members[npc->npcId] = npc;
  }

  Ref<PlayerController> player;
  std::map<std::string, Ref<NpcController>, std::less<>> members;
};

}  // namespace

void Cast::RebuildCast() { PerWorld<Registry>().Rebuild(); }

Ref<PlayerController> Cast::Dize() { return PerWorld<Registry>().player; }

Ref<NpcController> Cast::Member(std::string_view npcId) {
  const auto& members = PerWorld<Registry>().members;
  const auto found = members.find(npcId);
  if (found == members.end()) throw std::out_of_range(fmt::format("There is no '{}' in this scene's cast", npcId));
  return found->second;
}

}  // namespace sorvane
