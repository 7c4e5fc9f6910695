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

}  // namespace

void Cast::RebuildCast() { PerWorld<Registry>().Rebuild(); }

Ref<PlayerController> Cast::Dize() { return PerWorld<Registry>().player; }

Ref<NpcController> Cast::Member(std::string_view npcId) {
  const auto& members = PerWorld<Registry>().members;
  const auto found = members.find(npcId);
  if (found == members.end()) throw std::out_of_range(fmt::format("There is no '{}' in this scene's cast", npcId));
  // Story scenes that share a place each bring their own copy of a character; the one on stage is meant.
  const auto& copies = found->second;
  const auto onStage =
      std::find_if(copies.rbegin(), copies.rend(), [](auto& npc) { return npc && npc->object.IsActive(); });
  return onStage == copies.rend() ? copies.back() : *onStage;
}

}  // namespace sorvane
