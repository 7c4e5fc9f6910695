/*
 * Gives the Lower Precinct scenes their common facts, their music, the hideout door and the floor
 * plan close-up. The derived directors supply id and texts; engine scene, time of day and the
 * refusal of unknown gates are fixed here.
 */
#include "directors/act-one/LowerPrecinctDirector.h"

#include "engine/animation/Animator.h"
#include "input/InputScopes.h"
#include "ui/ForegroundItem.h"

namespace sorvane {

LowerPrecinctDirector::LowerPrecinctDirector(StorySceneId id, std::string name, std::string place, std::string date)
    : SceneDirectorCommons({.id = id,
                            .engineScene = kEngineScene,
                            .name = std::move(name),
                            .place = std::move(place),
                            .date = std::move(date),
                            .timeOfDay = TimeOfDay::Underground,
                            .refusesUnknownGates = true}) {}

void LowerPrecinctDirector::PlayPrecinctMusic(AudioManager::Volume volume) {
  audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_lowerprecinct_intro, Mx().ac_mx_lowerprecinct_loop, volume);
}

void LowerPrecinctDirector::PlayPrecinctMusicIfSilent() {
  // Asks only whether the channel holds a clip, not which one, so another track on Music1 also
  // keeps the precinct music from starting.
  if (!audio->GetChannel(Channel::Music1)->CurrentClip()) PlayPrecinctMusic();
}

void LowerPrecinctDirector::OpenHideoutDoor() { Named("hideout-door").Get<Animator>()->SetTrigger("open"); }

Routine LowerPrecinctDirector::ShowFloorPlan(int picture) {
  // Input stays off until the picture is up, so the player cannot act during the frame in between.
  // Each EnterScope needs its LeaveScope at the end.
  InputScopes::EnterScope(InputScope::Disabled);
  player->Stop();
  const auto closeUp = FindEvenInactive<ForegroundItem>();
  closeUp->object.SetActive(true);
  co_await NextFrame();
  closeUp->ShowItemInForeground(picture);
  InputScopes::LeaveScope(InputScope::Disabled);
}

}  // namespace sorvane
