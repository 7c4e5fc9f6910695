#include "directors/Staging.h"

#include "audio/AtmoManager.h"
#include "communicator/DataTransferCellToCell.h"
#include "communicator/GlossaryManager.h"
#include "engine/physics/Collider.h"
#include "persistence/GameCell.h"
#include "ui/MainCanvas.h"
#include "world/Train.h"

namespace sorvane {

Object& Named(std::string_view name) {
  if (const auto found = FindObject(name)) return *found;
  throw std::runtime_error(fmt::format("The scene has no active object '{}'", name));
}

Object& Named(std::string_view parent, std::string_view child) {
  if (const auto found = Named(parent).FindChild(child)) return *found;
  throw std::runtime_error(fmt::format("'{}' has no child '{}'", parent, child));
}

void SetCollider(std::string_view objectName, bool enabled) { Named(objectName).Get<Collider>()->SetEnabled(enabled); }

void SetAtmoZone(std::string_view zoneName) { Find<AtmoManager>()->SetSpecificAtmoZone(Named(zoneName).Get<Atmo>()); }

void StartDialog(const Ref<NpcController>& npc, Dialog dialog) {
  npc->SetNextDialog(dialog);
  npc->LoadAndStartDialog();
}

Routine StartDialogNextFrame(Ref<NpcController> npc, Dialog dialog) {
  npc->SetNextDialog(dialog);
  co_await NextFrame();
  npc->LoadAndStartDialog();
}

void TransferData(Vec2 from, Vec2 to) {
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

void SetHeartRate(int beatsPerMinute) { GameCell::Current()->heartRate = beatsPerMinute; }

void AddGlossaryEntries(const std::string& category, std::initializer_list<const char*> ids) {
  const auto glossary = FindEvenInactive<GlossaryManager>();
  for (const char* id : ids) glossary->AddGlossaryEntry(category, id);
}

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

Routine ArrivalPan(float duration, float secondsUntilFollow) {
  const auto camera = Find<CameraManager>();
  camera->BeginSchedule().SkipToPosition(0).AndSimultaneously().SkipToZoomLevel(ZoomLevel::Normal).AndAfterwards().PanSmoothWithDuration(1, duration).Execute();
  co_await Seconds(secondsUntilFollow);
  camera->FollowPlayer();
}

Routine FadeToBlack() { return Fading::Instance()->FadeOutPictureCo(FadeSettings::FadeWithoutAudio); }

Routine PictureCutscene(std::string cutsceneId, Asset<AudioAsset> sting, std::function<void()> beforeReturn) {
  const auto camera = Find<CameraManager>();
  SetHud(false);
  co_await FadeToBlack();
  if (sting) Find<AudioManager>()->PlaySting(sting);
  co_await Seconds(1);

  camera->CancelScheduleIfAny();
  camera->StartCutscene(cutsceneId);
  co_await Fading::Instance()->FadeInPictureCo();
  co_await Seconds(8);
  co_await FadeToBlack();

  if (beforeReturn) beforeReturn();
  co_await Seconds(1);
  camera->EndCutscene();
  co_await Fading::Instance()->FadeInPictureCo();
  SetHud(true);
}

}  // namespace sorvane
