// On the way to the handover, Dize reads the data and rings a reporter.
#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "characters/Cast.h"
#include "dialogs/Dialog.h"
#include "dialogs/VoiceoverPack.h"
#include "persistence/GameState.h"
#include "platform/Achievements.h"
#include "characters/PlayerController.h"
#include "engine/core/TypeRegistry.h"
#include "persistence/GameCell.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

class SceneDirector_III2_III34 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_III2_III34() : SceneDirectorTrainsitionBase({.id = StorySceneId::III2_III34, .name = "scenes.III2_III34.name", .place = "scenes.trainsition.place", .date = "scenes.III2_III34.date", .timeOfDay = TimeOfDay::Night}) {
    InstantEvent("dize-call-press", [this] {
      npcReporter->StartPhoneCall(false);
      audio->FadeTo(Channel::Layer2, 1, 5);
    });
    InstantEvent("leak-data", [this] {
      gameState->bLeakedData = true;
      achievements->UnlockDataLeaked();
    });
    InstantEvent("didnt-leak-data", [this] { achievements->UnlockDataHidden(); });
    SceneEvent("press-call-over", &SceneDirector_III2_III34::PressCallOver);
}

 private:
  void InitializeScene() override {
    GameCell::Current()->heartRate = 103;
    npcReporter = Cast::Reporter();
    npcReporter->SetNextDialog(Dialog::III_2_III_3_4_Reporter);
  }

  Routine TrainsitionCutscene() override {
    co_await BoardAndFollowPlayer();
    AddCutsceneMarker();
    audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_scene3_theAssassinationIntro, Mx().ac_mx_scene3_theAssassinationLayer1Loop);
    audio->Play(Channel::Layer2, Mx().ac_mx_scene3_theAssassinationLayer2Loop, 0.f);
    player->Stop();
    co_await player->TakeOutCell();

    const AwaitableRoutine monologue = audio->PlayVoiceover(Vo().iii2_iii34_data_monolog);
    co_await Seconds(1);
    camera->BeginSchedule().PanLinearWithDuration(1, 120).AndSimultaneously().ZoomLinearWithDuration(ZoomLevel::Close, 120).Execute();
    co_await Seconds(40);
    co_await player->PutAwayCell();
    co_await Seconds(0.5);
    co_await player->WalkTo(2);
    co_await Seconds(0.25);
    co_await player->SitDownFront();
    co_await Seconds(0.25);
    co_await player->TakeOutCell();
    co_await monologue;

    DispatchSceneEvent("dize-call-press");
    RemoveCutsceneMarker();
  }

  Routine PressCallOver() {
    co_await Seconds(2);
    Alight(gameState->bSuccessfulHack && !gameState->bSidedWithAgencyAboutData ? StorySceneId::III4 : StorySceneId::III3);
  }

  Ref<NpcController> npcReporter;
};

}  // namespace

void AddSceneDirector_III2_III34(TypeRegistry& types) { types.Add<SceneDirector_III2_III34>(); }

}  // namespace sorvane
