/*
 * Builds a small headless game for dialogue tests, with a director whose steps and values leave a
 * written trail. Most steps are routines that add their name to happenings, either as they begin
 * or once Saito has spoken, so that a test reads the order of events from one list. The stage
 * registers the component types first, then mounts the content and builds the scene, and lets half
 * a second pass before a test takes over.
 */
#include "dialogs/DialogStage.h"

#include "app/ComponentTypes.h"
#include "dialogs/Dialogs.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {

NoteTakingDirector::NoteTakingDirector() : SceneDirectorBase({.id = StorySceneId::I1, .engineScene = "intro"}) {
  for (const char* id : {"intro", "nod", "leave", "dize-close-cell"}) SceneEvent(id, [this, id] { return Note(id); });
  SceneEvent("again", [] {
    Find<DialogStarter>()->LoadAndStartDialog();
    return Routine();
  });
  Gate("mood", [this] { return gateAnswer; });
  SceneEvent("hand-over", [this] { return HandOverToSaito("hand-over", false); });
  SceneEvent("hand-over-later", [this] { return HandOverToSaito("hand-over-later", true); });
  SceneEvent("call-saito", [this] { return HandOverToSaito("call-saito", false); });
  SceneEvent("relay", [this] { return Relay(); });
  SceneEvent("hand-over-through-a-helper", [this] { return HandOverThroughAHelper(); });
}

void NoteTakingDirector::SetDialogValues(const std::string& dialogEvent, bool value, const std::string& source) {
  happenings.push_back(fmt::format("{}={} from {}", dialogEvent, value, source));
}

// The name is taken by value, so the routine still owns it across its wait. It is noted before the
// 0.2 seconds begin, which lets a test catch the step while it is running.
Routine NoteTakingDirector::Note(std::string id) {
  happenings.push_back(id);
  co_await Seconds(0.2);
}

Routine NoteTakingDirector::HandOverToSaito(std::string id, bool aFrameLater) {
  if (aFrameLater) co_await NextFrame();
  const Ref<DialogStarter> saito = FindObject("Saito")->Get<DialogStarter>();
  saito->LoadAndStartDialog();
  co_await WaitForDialog(saito);
  happenings.push_back(id);
}

Routine NoteTakingDirector::Relay() {
  co_await DispatchSceneEvent("call-saito");
  happenings.push_back("relay");
}

Routine NoteTakingDirector::HandOverThroughAHelper() {
  const Ref<DialogStarter> saito = FindObject("Saito")->Get<DialogStarter>();
  // The helper ends without waiting, so StartRoutine gives back nothing to wait for. Saito has not
  // begun by then, hence the wait for BTalking before the one for his dialogue.
  EXPECT_FALSE(StartRoutine(StartAskingForSaito()));
  co_await Until([saito] { return saito->BTalking; });
  co_await WaitForDialog(saito);
  happenings.push_back("hand-over-through-a-helper");
}

Routine NoteTakingDirector::StartAskingForSaito() {
  StartRoutine(AskForSaitoAFrameLater());
  co_return;
}

Routine NoteTakingDirector::AskForSaitoAFrameLater() {
  co_await NextFrame();
  FindObject("Saito")->Get<DialogStarter>()->LoadAndStartDialog();
}

DialogStage::DialogStage(bool directed) {
  RegisterComponentTypes();
  Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/bundle.zip");
  // The index stays empty until a test writes its own.
  Content::Current().Put("dialogindex.txt", "");
  Instantiate("Dialog Stage");

  Find<ISavegameManager>()->CreateSavegame(0, {}, {}, {});
  Find<SceneBindings>()->UpdateBindings();
  director = Spawn<NoteTakingDirector>();
  if (directed) SceneHandler::Instance()->SwitchToSceneDirector(*director);
  InputScopes::ResetStackAndEnterInputScope(InputScope::Player);

  player = Find<PlayerController>();
  npc = Find<NpcController>();
  starter = npc->GetDialogStarter();
  StepSeconds(0.5);
}

void DialogStage::ReloadDialogs() {
  // The old library goes at once, before its successor is made, so that the two do not stand side
  // by side.
  Dialogs::Instance()->DestroyComponentNow();
  Object::Create().Add<Dialogs>();
}

}  // namespace sorvane
