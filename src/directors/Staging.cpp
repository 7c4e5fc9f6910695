/*
 * Finds scene objects and managers at the moment of each call and runs short pieces of staging on
 * them: dialogues, communicator transfers, camera moves, fades and the last events of a finale. No
 * state is kept here between calls. Functions that return a Routine spread over several frames, so
 * a caller whose next step depends on the result has to await them. The longer ones are put
 * together from the shorter, as the case handovers are from SendToPlayersCell and TransferData.
 */
#include "directors/Staging.h"

#include "audio/AtmoManager.h"
#include "communicator/DataTransferCellToCell.h"
#include "communicator/GlossaryManager.h"
#include "engine/physics/Collider.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/MainCanvas.h"
#include "world/NewsOMat.h"
#include "world/SameLevelDoor.h"
#include "world/Train.h"

namespace sorvane {

Object& Named(std::string_view name) {
  if (const auto found = FindObject(name)) return *found;
  throw std::runtime_error(fmt::format("The scene has no active object '{}'", name));
}

// A missing parent throws the message of the one-name version, a missing child the message below,
// so the text tells which of the two was absent.
Object& Named(std::string_view parent, std::string_view child) {
  if (const auto found = Named(parent).FindChild(child)) return *found;
  throw std::runtime_error(fmt::format("'{}' has no child '{}'", parent, child));
}

void SetCollider(std::string_view objectName, bool enabled) { Named(objectName).Get<Collider>()->SetEnabled(enabled); }

void SetAtmoZone(std::string_view zoneName) { Find<AtmoManager>()->SetSpecificAtmoZone(Named(zoneName).Get<Atmo>()); }

void OpenSideDoor(std::string_view name) { Named(name).Get<SameLevelDoor>()->DoorOpens(); }

void PlaceFacingLeft(const Ref<CharacterController>& character, Destination place) {
  character->SetPosition(place.point);
  character->LookToTheLeft();
}

void PlaceFacingRight(const Ref<CharacterController>& character, Destination place) {
  character->SetPosition(place.point);
  character->LookToTheRight();
}

void StartDialog(const Ref<NpcController>& npc, Dialog dialog) {
  npc->SetNextDialog(dialog);
  npc->LoadAndStartDialog();
}

// The handle is taken by value because the coroutine goes on after the caller's arguments may be
// gone. A reference could dangle across the wait.
Routine StartDialogNextFrame(Ref<NpcController> npc, Dialog dialog) {
  npc->SetNextDialog(dialog);
  co_await NextFrame();
  npc->LoadAndStartDialog();
}

void TransferData(Vec2 from, Vec2 to) {
  // The effect may be inactive, so it is reached through its parent and switched on before the
  // transfer is asked of it.
  Object& effect = Named("Particle systems", "DataTransferCellToCell");
  effect.SetActive(true);
  effect.Get<DataTransferCellToCell>()->TransferData(from, to);
}

void TransferData(const Ref<CharacterController>& from, const Ref<CharacterController>& to) {
  TransferData(from->GetCellPosition(), to->GetCellPosition());
}

Routine PutAboardParkedTrain(Ref<NpcController> npc, Vec2 place) {
  co_await NextFrame();
  npc->SetPosition(place);
  npc->lockRenderLayer = true;
  npc->Sprite()->sortingLayer = "MG/veryback";
  npc->Sprite()->sortingOrder = -10;
  npc->Get<Collider>()->SetEnabled(false);
  co_await NextFrame();
  // The character is placed first and joins the train a frame later. Whoever sets the train moving
  // has to let both waits pass, or the passenger is not yet attached. The train itself may still
  // be inactive.
  npc->object.SetParent(&FindEvenInactive<Train>()->object);
}

Routine SendToPlayersCell(Ref<NpcController> sender) {
  co_await sender->TakeOutCell();
  co_await Cast::Dize()->TakeOutCell();
  co_await Seconds(1);
  TransferData(sender, Cast::Dize());
  co_await Seconds(2);
}

Routine SendCaseToPlayer(Ref<NpcController> sender) {
  co_await SendToPlayersCell(sender);
  co_await sender->PutAwayCell();
  co_await Cast::Dize()->PutAwayCell();
}

Routine SendCaseToPlayerBriskly(Ref<NpcController> sender) {
  co_await SendToPlayersCell(sender);
  // Not awaited, so both put their communicators away together. The routine ends with the player's
  // movement, whether or not the sender's is over.
  sender->PutAwayCell();
  co_await Cast::Dize()->PutAwayCell();
}

void SetHeartRate(int beatsPerMinute) { GameCell::Current()->heartRate = beatsPerMinute; }

void AddGlossaryEntries(std::initializer_list<GlossaryTerm> terms) {
  const auto glossary = FindEvenInactive<GlossaryManager>();
  for (const GlossaryTerm& term : terms)
    glossary->AddGlossaryEntry(std::string(term.Category()), std::string(term.Id()));
}

Routine ReplaceGlossaryEntry(GlossaryTerm old, GlossaryTerm term) {
  const auto glossary = FindEvenInactive<GlossaryManager>();
  // Removal comes first and the addition waits for the end of the frame, so for the rest of this
  // frame the glossary has neither entry.
  glossary->RemoveGlossaryEntry(std::string(old.Category()), std::string(old.Id()));
  co_await EndOfFrame();
  glossary->AddGlossaryEntry(std::string(term.Category()), std::string(term.Id()));
}

void AddNews(std::string newsId) { Find<NewsOMat>()->AddNews(std::move(newsId)); }

void SetHud(bool shown) {
  if (const auto canvas = FindEvenInactive<MainCanvas>()) canvas->SetHUD(shown);
}

void ZoomAndFollowPlayer(ZoomLevel level, float seconds) {
  Find<CameraManager>()
      ->BeginSchedule()
      .ZoomLinearWithDuration(level, seconds)
      .AndSimultaneously()
      .FollowPlayer(true)
      .Execute();
}

void OpenOnPlayer() {
  Find<CameraManager>()
      ->BeginSchedule()
      .SkipToPlayer()
      .AndSimultaneously()
      .SkipToZoomLevel(ZoomLevel::Normal)
      .AndAfterwards()
      .FollowPlayer(true)
      .Execute();
}

// One length serves for both moves, so zoom and pan end together.
void CloseInOn(int cameraTarget, float seconds) { CloseInOn(cameraTarget, seconds, seconds); }

void CloseInOn(int cameraTarget, float zoomSeconds, float panSeconds) {
  Find<CameraManager>()
      ->BeginSchedule()
      .ZoomLinearWithDuration(ZoomLevel::Close, zoomSeconds)
      .AndSimultaneously()
      .PanLinearWithDuration(cameraTarget, panSeconds)
      .Execute();
}

void EaseInOn(int cameraTarget, float seconds) {
  Find<CameraManager>()
      ->BeginSchedule()
      .ZoomLinearWithDuration(ZoomLevel::Close, seconds)
      .AndSimultaneously()
      .PanSmoothWithDuration(cameraTarget, seconds)
      .Execute();
}

// The schedule is handed back without being executed. The caller decides whether to start it and
// go on, as ArrivalPan does, or to wait for it, as PanThenFollowPlayer does.
CamTasksConnector OpeningPan(int fromTarget, int toTarget, float seconds) {
  return Find<CameraManager>()
      ->BeginSchedule()
      .SkipToPosition(fromTarget)
      .AndSimultaneously()
      .SkipToZoomLevel(ZoomLevel::Normal)
      .AndAfterwards()
      .PanSmoothWithDuration(toTarget, seconds);
}

Routine PanThenFollowPlayer(int fromTarget, int toTarget, float seconds) {
  co_await OpeningPan(fromTarget, toTarget, seconds).ExecuteAndWaitFor();
  Find<CameraManager>()->FollowPlayer();
}

Routine ArrivalPan(float duration, float secondsUntilFollow) {
  OpeningPan(0, 1, duration).Execute();
  // This counts from the start of the pan, not from its end. With a duration of 13 and a wait of
  // 10, the camera is told to follow with three seconds of the pan's length left.
  co_await Seconds(secondsUntilFollow);
  Find<CameraManager>()->FollowPlayer();
}

Routine FadeToBlack() { return Fading::Instance()->FadeOutPictureCo(FadeSettings::FadeWithoutAudio); }

// Besides its four fades the routine takes ten seconds: one in the dark, eight for the picture and
// one more in the dark.
Routine PictureCutscene(std::string cutsceneId, Asset<AudioAsset> sting, std::function<void()> beforeReturn) {
  const auto camera = Find<CameraManager>();
  SetHud(false);
  co_await FadeToBlack();
  if (sting) Find<AudioManager>()->PlaySting(sting);
  co_await Seconds(1);

  // Whatever schedule play has left running is dropped while the screen is black, before the
  // cutscene takes the camera.
  camera->CancelScheduleIfAny();
  camera->StartCutscene(cutsceneId);
  co_await Fading::Instance()->FadeInPictureCo();
  co_await Seconds(8);
  co_await FadeToBlack();

  // An empty function tests false, so the default argument skips this step. The work is done a
  // second before the cutscene ends and the picture returns, which keeps the rearranging out of
  // sight.
  if (beforeReturn) beforeReturn();
  co_await Seconds(1);
  camera->EndCutscene();
  co_await Fading::Instance()->FadeInPictureCo();
  SetHud(true);
}

// --- The end of a finale

Routine FadeIntoEpilog() {
  // The scale is reset before the wait, so the half second below is not stretched.
  Time::SetScale(1);
  DispatchSceneEvent("fade-to-white");
  co_await Seconds(0.5f);
  DispatchSceneEvent("start-epilog");
}

Routine FadeIntoEpilogInSlowMotion() {
  DispatchSceneEvent("fade-to-white");
  // At a scale of 0.3 this lasts about 1.7 real seconds, 0.5 divided by 0.3. Resetting the scale
  // above it would shorten the whitening to half a second.
  co_await Seconds(0.5f);
  Time::SetScale(1);
  DispatchSceneEvent("start-epilog");
}

}  // namespace sorvane
