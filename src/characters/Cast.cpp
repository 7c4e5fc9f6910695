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
    members = FindAll<NpcController>(Search::IncludeInactive);
  }

  Ref<PlayerController> player;
  std::map<std::string, std::vector<Ref<NpcController>>, std::less<>> members;
};

}  // namespace

void Cast::RebuildCast() { PerWorld<Registry>().Rebuild(); }

Ref<PlayerController> Cast::Dize() { return PerWorld<Registry>().player; }

Ref<NpcController> Cast::Member(std::string_view npcId) {
  Ref<NpcController> best;
  for (const auto& npc : PerWorld<Registry>().members) {
    if (npc && npc->npcId == npcId && (!best || Presence(npc->object) >= Presence(best->object))) best = npc;
  }
  if (!best) throw std::out_of_range(fmt::format("There is no '{}' in this scene's cast", npcId));
  return best;
}

}  // namespace sorvane
