/*
 * Runs a smoking break as one routine: walk to the spot, smoke, bring the camera back, return
 * control. ActivateInteractable takes the cigarette, sets bPlayerSmoking and adds the cutscene
 * marker; ResetPlayer undoes the last two, so the routine has to reach it. The pan to the view
 * runs beside the walk and is not awaited.
 */
#include "world/Smoking.h"

#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

constexpr float kLongestWalk = 5;
constexpr float kSecondsToTheView = 4;
constexpr float kSecondsBack = 2;
constexpr char kEmptyPrompt[] = "PromptIcon Smoke Empty";

bool HasCigarettes() { return GameCell::Current() && GameCell::Current()->numberOfAvailableCigarettes > 0; }

}  // namespace

void Smoking::Describe(Type<Smoking>& type) {
  type.Field("bZoomOut", &Smoking::bZoomOut);
  type.Field("bZoomIn", &Smoking::bZoomIn);
  type.Field("fadeMusicTemporarily", &Smoking::fadeMusicTemporarily);
}

void Smoking::OnPlayerEntered() {
  SetPromptBusy(bPlayerSmoking);
  OfferPrompt(HasCigarettes() ? "PromptIcon Smoke" : kEmptyPrompt);
}

void Smoking::ActivateInteractable() {
  // A press during the break would cost another cigarette and add a second marker. HasCigarettes
  // also guarantees that GameCell::Current() is not null below.
  if (bPlayerSmoking || !HasCigarettes()) return;
  if (fadeMusicTemporarily) DispatchSceneEvent("pause-scene-music");
  --GameCell::Current()->numberOfAvailableCigarettes;
  ++GameCell::Current()->numberOfSmokedCigarettes;
  bPlayerSmoking = true;
  InputScopes::AddCutsceneMarker();
  SetPromptBusy(true);
  StartRoutine(WalkAndSmoke());
  LookAtTheView();
}

void Smoking::LookAtTheView() {
  const auto camera = Find<CameraManager>();
  // bZoomIn wins if both flags are set.
  const ZoomLevel zoom = bZoomIn ? ZoomLevel::Close : bZoomOut ? ZoomLevel::Wide : ZoomLevel::Normal;
  const auto pan = camera->BeginSchedule().PanLinearWithDuration(object.Child(0), kSecondsToTheView);
  (zoom == camera->CurrentZoomLevel ? pan : pan.AndSimultaneously().ZoomLinearWithDuration(zoom, kSecondsToTheView))
      .Execute();
}

Routine Smoking::WalkAndSmoke() {
  const auto player = Player();
  const AwaitableRoutine walk = player->WalkTo({Position().x, player->Position().y});
  // The walk gets at most 5 seconds, so a player who cannot reach the spot still smokes and gets
  // control back.
  for (const float deadline = Time::Now() + kLongestWalk; !walk.HasFinished() && Time::Now() < deadline;)
    co_await NextFrame();
  co_await player->Smoke();
  co_await LookBackAtPlayer();
  ResetPlayer();
}

Routine Smoking::LookBackAtPlayer() {
  const auto camera = Find<CameraManager>();
  const Vec2 target = Player()->cameraTarget->Position();
  if (camera->CurrentZoomLevel == ZoomLevel::Normal) {
    co_await camera->BeginSchedule().PanLinearWithDuration(target, kSecondsBack).ExecuteAndWaitFor();
  } else {
    co_await camera->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Normal, kSecondsBack)
        .AndSimultaneously()
        .PanLinearWithDuration(target + Vec2(0, CameraHeight(ZoomLevel::Normal)), kSecondsBack)
        .ExecuteAndWaitFor();
  }
  camera->FollowPlayer();
}

void Smoking::ResetPlayer() {
  SetPromptBusy(false);
  bPlayerSmoking = false;
  // The cigarette was taken at the start, so after the last one the icon offered on entry no
  // longer fits.
  if (!HasCigarettes()) OfferPrompt(kEmptyPrompt);
  InputScopes::RemoveCutsceneMarker();
}

}  // namespace sorvane
