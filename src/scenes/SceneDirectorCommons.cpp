/*
 * Fills the table of story steps that directors built on this class share: camera zooms, the
 * player's gestures, doors, music, text brightness and exits. The constructor declares them by id,
 * and each firing makes a routine from its entry, which the dispatcher then starts. Deeds done at
 * once are wrapped to last one frame, so they can be waited for like the longer steps. Steps that
 * take the stage add a cutscene marker and remove it at their end. The music pauses alone keep
 * state of their own here, a count and the volumes to go back to, which unloading clears.
 */
#include "scenes/SceneDirectorCommons.h"

#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "cameras/Fading.h"
#include "cameras/Swaying.h"
#include "characters/Cast.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogStarter.h"
#include "effects/Lights.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "input/InputScopes.h"
#include "investigation/ObjectiveManager.h"
#include "persistence/GameState.h"
#include "persistence/SettingsManager.h"
#include "platform/Achievements.h"
#include "scenes/LevelSectionManager.h"
#include "ui/MainCanvas.h"
#include "world/Trainstation.h"

namespace sorvane {

void SceneDirectorCommons::Describe(Type<SceneDirectorCommons>& type) {
  type.Field("bWaitingForCellTutorial", &SceneDirectorCommons::bWaitingForCellTutorial);
  type.Field("bAlreadyShowedCluesTutorial", &SceneDirectorCommons::bAlreadyShowedCluesTutorial);
}

// Runs before the constructor of any derived director, so these ids are taken first: a director
// that declares "zoom-wide" again changes nothing.
SceneDirectorCommons::SceneDirectorCommons(SceneFacts sceneFacts) : SceneDirectorBase(std::move(sceneFacts)) {
  DeclareCameraEvents();
  DeclarePlayerEvents();
  DeclareSceneEvents();
  DeclareTutorialEvents();
}

// A pause cut short never lowers the count again. Left above zero, it would keep later pauses of
// this director from bringing the music back.
void SceneDirectorCommons::Unload() {
  SceneDirectorBase::Unload();
  pausedVolumes.clear();
  musicPauses = 0;
}

Routine SceneDirectorCommons::RideTo(StorySceneId next, float delay) {
  // Done before the wait, so the objectives are already gone while the delay runs.
  objectiveManager->RemoveAllObjectives();
  co_await Seconds(delay);
  StartSceneTransition(next, true);
  co_await NextFrame();
}

Until SceneDirectorCommons::UntilPlayerIsFree() {
  return Until([] { return InputScopes::ActiveScope() == InputScope::Player; });
}

// Starts at once and hands back the handle, so a caller may wait for the whole call or carry on
// with the scene.
AwaitableRoutine SceneDirectorCommons::PhoneWhenPlayerIsFree(Ref<NpcController> caller, bool incomingCall) {
  return AwaitableRoutine::Start(this, WaitThenPhone(std::move(caller), incomingCall));
}

// Takes the caller by value: the coroutine lives on across the wait, when a reference to the
// argument could be dangling.
Routine SceneDirectorCommons::WaitThenPhone(Ref<NpcController> caller, bool incomingCall) {
  co_await UntilPlayerIsFree();
  co_await caller->StartPhoneCall(incomingCall);
}

bool SceneDirectorCommons::SpawnOutgoingTrainOnce(bool allowed, bool& trainSpawned, std::string sceneTransitionId,
                                                  int minPassengers, int maxPassengers) {
  // The order of the two tests matters. When the train is not allowed, the exchange is not reached
  // and the flag stays false, so a later call can still succeed: calls with false, true, true
  // return false, true, false.
  if (!allowed || std::exchange(trainSpawned, true)) return false;
  SpawnOutgoingTrain(std::move(sceneTransitionId), minPassengers, maxPassengers);
  return true;
}

// The deed is taken by value so that the coroutine owns it until it runs.
Routine SceneDirectorCommons::InOneFrame(std::function<void()> deed) {
  deed();
  co_await NextFrame();
}

Routine SceneDirectorCommons::Await(AwaitableRoutine action) { co_await action; }

void SceneDirectorCommons::InstantEvent(std::string_view id, std::function<void()> deed) {
  // Each firing copies the deed out of the table, so the same event can be fired again.
  SceneEvent(id, [deed = std::move(deed)] { return InOneFrame(deed); });
}

void SceneDirectorCommons::OpeningCutscene(Vec2 v3StorySceneSpawnPosition, int iStartingSection) {
  player->PlayerRigid->isKinematic = false;
  player->SetPosition(v3StorySceneSpawnPosition);
  player->Get<Collider>()->SetEnabled(true);
  levelSectionManager->SetSpecificSingleSectionActive(iStartingSection);
}

void SceneDirectorCommons::SetSway(float radius, float duration) {
  // Includes inactive objects, not just those that sway at the moment.
  for (const auto& swaying : FindAll<Swaying>(Search::IncludeInactive)) swaying->SetParameters(radius, duration);
}

void SceneDirectorCommons::ResetSway() {
  for (const auto& swaying : FindAll<Swaying>(Search::IncludeInactive)) swaying->ResetParameters();
}

// --- The camera

void SceneDirectorCommons::DeclareCameraEvents() {
  // Captures level and duration by value, as the arguments are long gone when the event fires. The
  // step ends one frame after the schedule is launched, so waiting for "zoom-close" does not wait
  // out its duration of 4.
  const auto zoomEvent = [this](std::string_view id, ZoomLevel level, float duration) {
    InstantEvent(id, [=, this] { camera->BeginSchedule().ZoomLinearWithDuration(level, duration).Execute(); });
  };
  zoomEvent("zoom-close", ZoomLevel::Close, 4);
  zoomEvent("zoom-normal", ZoomLevel::Normal, 2);
  zoomEvent("zoom-wide", ZoomLevel::Wide, 4);
  zoomEvent("zoom-superwide", ZoomLevel::Superwide, 4);
  InstantEvent("cam-follow-player", [this] { camera->FollowPlayer(); });
}

// --- The player and his cat

void SceneDirectorCommons::DeclarePlayerEvents() {
  // DrawGun is called while the request is being answered; the step itself then waits for the
  // handle that came back.
  SceneEvent("dize-draw-gun", [this] { return Await(player->DrawGun()); });
  SceneEvent("dize-holster-gun", [this] { return Await(player->HolsterGun()); });
  SceneEvent("dize-shoot", &SceneDirectorCommons::DizeShoot);
  SceneEvent("dize-open-cell", [this] { return Await(player->TakeOutCell()); });
  SceneEvent("dize-close-cell", [this] { return Await(player->PutAwayCell()); });
  SceneEvent("dize-turn-around", &SceneDirectorCommons::DizeTurnAround);
  // Differs by one letter from the id above and turns him at once, whereas "dize-turn-around"
  // first waits for his movement to end.
  InstantEvent("dize-turns-around", [this] { player->TurnAround(); });
  InstantEvent("dize-turn-left", [this] { player->LookToTheLeft(); });
  InstantEvent("dize-turn-right", [this] { player->LookToTheRight(); });
  SceneEvent("dize-take-out-badge", &SceneDirectorCommons::ShowBadge);
  SceneEvent("elevator-ride", &SceneDirectorCommons::ElevatorRide);
  SceneEvent("dize-feed-horace", [this] { return TendHorace(true); });
  SceneEvent("dize-pet-horace", [this] { return TendHorace(false); });
  InstantEvent("talked-to-horace", [] { Cast::Horace()->SetNextDialog(Dialog::I_1_Horace_final); });
  SceneEvent("increase-good-cop-value", [this] { return ChangeGoodCopValue(1); });
  SceneEvent("decrease-good-cop-value", [this] { return ChangeGoodCopValue(-1); });
}

// Each action is awaited, so the shot waits for the gun to be drawn and the holstering for the
// shot.
Routine SceneDirectorCommons::DizeShoot() {
  co_await player->DrawGun();
  co_await player->Shoot();
  co_await player->HolsterGun();
}

Routine SceneDirectorCommons::DizeTurnAround() {
  co_await player->WaitForMovement();
  player->TurnAround();
  co_await NextFrame();
}

Routine SceneDirectorCommons::ShowBadge() {
  // Decided once and kept, because the active scope can change during the badge's four seconds,
  // and the marker must be removed exactly when it was added. Where input is already disabled,
  // none is needed.
  const bool needsMarker = InputScopes::ActiveScope() != InputScope::Disabled;
  if (needsMarker) AddCutsceneMarker();
  co_await player->WaitForMovement();
  player->Stop();
  co_await NextFrame();
  player->TakeOutBadge();
  co_await Seconds(4);
  co_await player->PutAwayBadge();
  if (needsMarker) RemoveCutsceneMarker();
}

// Moves nothing itself; it only holds the cutscene marker for a second and a half.
Routine SceneDirectorCommons::ElevatorRide() {
  AddCutsceneMarker();
  co_await Seconds(1.5);
  RemoveCutsceneMarker();
}

Routine SceneDirectorCommons::TendHorace(bool feed) {
  AddCutsceneMarker();
  co_await player->WaitForMovement();
  const auto horace = Cast::Horace();
  // Stops 0.9375 to the right of the cat at the player's own height: with the cat at x = 10 he
  // walks to 10.9375. That is why he then looks to the left.
  co_await player->WalkTo({horace->Position().x + 0.9375f, player->Position().y});
  player->Stop();
  player->LookToTheLeft();
  co_await NextFrame();

  if (feed) {
    player->Feed();
    // The cat's part is awaited before the counter rises, so a feeding that is broken off does not
    // count. The achievement check below comes last because it follows the new count.
    co_await horace->GetFed();
    ++gameState->numberOfTimesHoraceFed;
  } else {
    player->Pet();
    co_await horace->GetPet();
    ++gameState->numberOfTimesHoracePet;
  }
  co_await NextFrame();
  achievements->CheckHorace();
  RemoveCutsceneMarker();
}

// The change is a signed step added to the stored value, without limits here: two increases and
// one decrease leave it one higher.
Routine SceneDirectorCommons::ChangeGoodCopValue(int change) {
  gameState->iGoodOrBadCop += change;
  co_await NextFrame();
  achievements->CheckGoodCopBadCop();
}

// --- Props, music, light and exits

void SceneDirectorCommons::DeclareSceneEvents() {
  InstantEvent("set-up-apartment-doors", SetUpApartmentDoors);
  InstantEvent("train-station-announcement",
               [this] { audio->PlaySfxOn(Sfx().sc_sfx_train_announcement, *Find<Trainstation>()); });
  SceneEvent("pause-scene-music", &SceneDirectorCommons::PauseSceneMusic);
  SceneEvent("fade-to-white", &SceneDirectorCommons::FadeToWhite);
  SceneEvent("hell", [this] { return SetTextBrightness(0.8f); });
  SceneEvent("dunkel", [this] { return SetTextBrightness(0.4f); });
  InstantEvent("load-main-menu", [] { StartSceneTransition(StorySceneId::MainMenu, true); });
  SceneEvent("start-epilog", &SceneDirectorCommons::StartEpilog);
  SceneEvent("post-demo-trailer", &SceneDirectorCommons::PostDemoTrailer);
}

void SceneDirectorCommons::SetUpApartmentDoors() {
  FindObject("Middleground")->FindChild("ApartmentDoorNPCs")->SetActive(true);
  // By floor and door. Doors 11 and 12 are not wrong ones.
  for (const int door : {1, 2, 3, 13, 21, 22, 23, 31, 32, 41, 42, 43, 51, 52, 53, 61, 62, 63, 71, 72, 73}) {
    // The number is padded to two digits, so door 1 is looked up as "Door01" and door 21 as
    // "Door21".
    FindObject(fmt::format("Door{:02}", door))->Get<DialogStarter>()->SetNextDialog(Dialog::I_6_WrongDoor);
  }
}

// Pauses may overlap, and the last to end restores the music. With one begun at 0 and another at 5
// seconds, the count is 2; at 15 it drops to 1 and the first leaves quietly, and at 20 it reaches
// 0 and the volumes return.
Routine SceneDirectorCommons::PauseSceneMusic() {
  ++musicPauses;
  for (const Channel channel : {Channel::Layer1, Channel::Layer2, Channel::Layer3, Channel::Music1, Channel::Music2}) {
    // The fade-out is an argument, so it runs even if the channel already has an entry; only the
    // storing is skipped. A second pause would otherwise record a volume that the first had
    // already lowered.
    pausedVolumes.try_emplace(channel, audio->FadeOut(channel, 1));
  }
  co_await Seconds(15);
  if (--musicPauses > 0) co_return;
  // Empties the map as it reads it, so the next pause records fresh volumes.
  for (const auto& [channel, volume] : std::exchange(pausedVolumes, {})) audio->FadeTo(channel, volume, 1);
}

Routine SceneDirectorCommons::FadeToWhite() {
  const auto ambient = Find<AmbientLightController>();
  const Color start = ambient->GetCurrentAmbientLight();
  const float startTime = Time::Now();
  for (float light = 0; light < 3;) {
    // Adds to the colour read at the start, not to the current one. Light is 0 on the first pass,
    // so the fade sets out from the scene's own colour.
    ambient->GradualAmbientLightChange(start + kWhite * light);
    light += (Time::Now() - startTime) / 20;
    co_await NextFrame();
  }
}

// Writes to the current settings, and nothing here puts the old value back when the scene ends.
// The co_return is what makes this function a coroutine.
Routine SceneDirectorCommons::SetTextBrightness(float brightness) {
  SettingsManager::CurrentSettings()->dialog.textBrightness = brightness;
  SettingsManager::TriggerGameSettingsUpdate();
  co_return;
}

Routine SceneDirectorCommons::StartEpilog() {
  co_await NextFrame();
  StartSceneTransition(StorySceneId::Epilog, true);
}

Routine SceneDirectorCommons::PostDemoTrailer() {
  InputScopes::EnterScope(InputScope::UiOnly);
  AddCutsceneMarker();
  const auto mainCanvas = Find<MainCanvas>(Search::IncludeInactive);
  mainCanvas->SetHUD(false);
  // Awaited, so that the camera changes to the trailer only once the fade-out has ended.
  co_await Fading::Instance()->FadeOutPictureCustomDurationCo(2, true);

  camera->CancelScheduleIfAny();
  camera->StartPostDemoTrailer();
  co_await Seconds(1);
  // Not awaited: the 30 seconds below begin together with this fade-in.
  Fading::Instance()->FadeInPictureCustomDurationCo(1);
  co_await Seconds(30);
  RemoveCutsceneMarker();
  co_await NextFrame();

  StartSceneTransition(StorySceneId::MainMenu, true);
  co_await Seconds(1);
  camera->EndCutscene();
  mainCanvas->SetHUD(true);
}

}  // namespace sorvane
