/*
 * Gives directors their life cycle and the helpers their story steps call. A director is created
 * disabled; Load enables it, collects the services and then runs InitializeScene, and Unload stops
 * its routines and disables it again. Helpers that use audio, npcTargets or camTargets therefore
 * work only after Load, not in a constructor. The bool functions are static and act on whichever
 * director the scene handler calls active, through its described fields. Trains and moved objects
 * are handed back as awaitable routines, so a step can wait for them or carry on.
 */
#include "scenes/SceneDirectorBase.h"

#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "cameras/CameraTargets.h"
#include "cameras/FadeSettings.h"
#include "characters/NpcController.h"
#include "characters/NpcTargets.h"
#include "dialogs/DialogStarter.h"
#include "input/InputScopes.h"
#include "investigation/ObjectiveManager.h"
#include "persistence/GameState.h"
#include "platform/Achievements.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/MainCanvas.h"
#include "utility/EngineUtils.h"
#include "utility/Interpolation.h"
#include "utility/Utils.h"
#include "world/Train.h"

namespace sorvane {
namespace {

constexpr float kObjectMoveSpeed = 5;
constexpr int kMostIncomingPassengers = 3;

Ref<Component> ActiveDirector() { return SceneHandler::Instance()->ActiveSceneDirector().As<Component>(); }

// Returns a reference into the director itself, so SetBool's assignment changes the field
// directly. There has to be an active director, as the result of the lookup is used unchecked.
bool& DirectorBool(std::string_view name) {
  if (bool* value = ActiveDirector()->FindField<bool>(name)) return *value;
  throw std::invalid_argument(fmt::format("{} has no bool '{}'", ActiveDirector()->GetType().name, name));
}

/// "Routine sorvane::SceneDirector_I1::ToldCat()" gives "ToldCat".
std::string_view BareName(std::string_view function) {
  // Cuts the parameter list first, so that colons or spaces inside it cannot be taken for the end
  // of the qualifier. If no colon or space is left, npos + 1 wraps to 0 and the whole name is
  // returned.
  function = function.substr(0, function.rfind('('));
  return function.substr(function.find_last_of(": ") + 1);
}

// The parameters are taken by value because the coroutine outlives the call that made it. The move
// is set by speed, so twice the distance takes twice the time.
Routine Glide(Ref<Object> moveThis, Vec2 there) {
  co_await Interpolation2()
      .LerpWithSpeed(there, kObjectMoveSpeed)
      .Apply(moveThis->Position(), [moveThis](Vec2 position) { moveThis->SetPosition(position); });
  EngineUtils::SnapToGrid(*moveThis);
}

// The two camera flags are the opposite of the first: a world-space dialog neither fixes the
// camera on the NPC nor releases it, a screen-space dialog does both.
void SetNextDialogSpace(DialogStarter& npcDialog, bool worldSpace) {
  npcDialog.bWorldSpace = worldSpace;
  npcDialog.bFixCamOnNpc = npcDialog.bUnFixCamFromNpc = !worldSpace;
}

}  // namespace

SceneDirectorBase::SceneDirectorBase(SceneFacts sceneFacts) : facts(std::move(sceneFacts)) { SetEnabled(false); }

void SceneDirectorBase::OnCreated() {
  // Steps are registered in the derived constructor, so they are known by now. A missing intro is
  // only reported; the director stays usable.
  if (HasSceneEvent(facts.engineScene)) return;
  Log::Warning("Scene director {0} (story scene id {1}) has no cutscene event with id {2}.", GetType().name, facts.id,
               facts.engineScene);
}

void SceneDirectorBase::Load() {
  SetEnabled(true);
  // Comes before InitializeScene, whose overrides may use any of these services.
  FindServices();
  InitializeScene();
}

void SceneDirectorBase::FindServices() {
  gameState = GameState::Current();
  bindings = Find<SceneBindings>();
  achievements = Find<Achievements>();
  camera = Find<CameraManager>();
  audio = Find<AudioManager>();
  levelSectionManager = Find<LevelSectionManager>();
  objectiveManager = Find<ObjectiveManager>();
  goPrompts = FindObject("Unique prompts");

  // Copies of the bindings as they are at Load; a later UpdateBindings does not reach them.
  // SceneBindings has to exist, as it is used here without a test.
  player = bindings->player;
  npcTargets = bindings->npcTargets;
  extraTargets = bindings->extraTargets;
  camTargets = bindings->cameraTargets;
  promptsController = bindings->promptsController;
  atmoManager = bindings->atmoManager;
  investigationController = bindings->investigationController;
  cellUiManager = bindings->cellUiManager;
  // A scene may have no main canvas. The five references below are then not assigned, and the
  // getters of SceneBindings, which throw in that case, are avoided.
  if (const auto canvas = bindings->mainCanvas) {
    subtitleReader = canvas->subtitle;
    introOutro = canvas->introOutro;
    messagesPanel = canvas->messagesPanel;
    glossaryManager = canvas->glossaryManager;
    uiTutorial = canvas->uiTutorial;
  }
}

void SceneDirectorBase::Unload() {
  // A stopped step no longer runs to its end, so the dispatcher is also told to drop the
  // unfinished ones.
  StopAllRoutines();
  SetEnabled(false);
  SceneEventDispatcher::DropUnfinishedSceneEvents();
}

void SceneDirectorBase::Gate(std::string_view id, std::function<int()> answer) {
  // Declaring an id twice keeps the later answer. The function is stored, not its result, so each
  // question is answered from the state of that moment.
  gates[std::string(id)] = std::move(answer);
}

// Three cases: a declared gate gives its own answer; a director without gates gives 1, unless
// refusesUnknownGates is set; otherwise the error is logged and the answer is kUnknownGate. With
// only "check-pin" declared, asking for "check-cat" gives 5.
int SceneDirectorBase::GatedNodeCheck(const std::string& gate) {
  if (const auto found = gates.find(gate); found != gates.end()) return found->second();
  if (gates.empty() && !facts.refusesUnknownGates) return 1;
  Log::Error("No gated node of ID {} found!", gate);
  return kUnknownGate;
}

std::vector<std::string> SceneDirectorBase::GateIds() const {
  std::vector<std::string> ids;
  // The map is sorted, so the ids come out in alphabetical order and not in that of their
  // declaration.
  for (const auto& [id, answer] : gates) ids.push_back(id);
  return ids;
}

void SceneDirectorBase::SetBool(std::string_view strBoolName, bool bBoolValue, std::source_location caller) {
  // Set before the test below, which decides only about the log line.
  DirectorBool(strBoolName) = bBoolValue;
  if (!TestingVariables::Current().bPrintSetBoolContext) return;
  // The default argument is evaluated where SetBool is called, so this names the calling step and
  // its source file without folder or extension.
  Log::Info("Bool '{0}' was set to {1} by {2}.{3}", strBoolName, Utils::BoolText(bBoolValue),
            std::filesystem::path(caller.file_name()).stem().string(), BareName(caller.function_name()));
}

bool SceneDirectorBase::HasBool(std::string_view strBoolName) {
  return ActiveDirector()->GetType().FindField(strBoolName);
}

bool SceneDirectorBase::GetBool(std::string_view strBoolName) { return DirectorBool(strBoolName); }

void SceneDirectorBase::StartSceneTransition(StorySceneId sceneId, bool fadeOutAudio,
                                             std::optional<Channel> keepThisChannelPlaying) {
  SceneHandler::Instance()->SwitchToStoryScene(
      sceneId, {.fadeAudio = fadeOutAudio, .keepThisAudioChannelPlaying = keepThisChannelPlaying});
}

void SceneDirectorBase::AddCutsceneMarker() { InputScopes::AddCutsceneMarker(); }
void SceneDirectorBase::RemoveCutsceneMarker() { InputScopes::RemoveCutsceneMarker(); }

void SceneDirectorBase::NextDialogIsWorldSpace(Ref<NpcController> npc) {
  NextDialogIsWorldSpace(npc->GetDialogStarter());
}
void SceneDirectorBase::NextDialogIsWorldSpace(Ref<DialogStarter> npcDialog) { SetNextDialogSpace(*npcDialog, true); }
void SceneDirectorBase::NextDialogIsScreenSpace(Ref<NpcController> npc) {
  NextDialogIsScreenSpace(npc->GetDialogStarter());
}
void SceneDirectorBase::NextDialogIsScreenSpace(Ref<DialogStarter> npcDialog) { SetNextDialogSpace(*npcDialog, false); }

Routine SceneDirectorBase::WaitForSceneEventIfRunning(std::string sceneEventId) {
  return SceneEventDispatcher::WaitForSceneEventIfRunning(std::move(sceneEventId));
}

// Only passes on the dispatcher's routine; a step has to co_await the result in order to wait.
Routine SceneDirectorBase::WaitForSceneEvent(std::string sceneEventId) {
  return SceneEventDispatcher::WaitForSceneEvent(std::move(sceneEventId));
}

const MxLibrary& SceneDirectorBase::Mx() const { return audio->Mx(); }
const SfxLibrary& SceneDirectorBase::Sfx() const { return audio->Sfx(); }
const StingLibrary& SceneDirectorBase::Sting() const { return audio->Sting(); }
const VoiceoverPack& SceneDirectorBase::Vo() const { return audio->Voiceovers(); }

Vec2 SceneDirectorBase::NpcTarget(int index) const { return (*npcTargets)[index]; }
Vec2 SceneDirectorBase::CamTarget(int index) const { return (*camTargets)[index]; }

void SceneDirectorBase::TeleportToTarget(Ref<CharacterController> character, int npcTargetIndex) const {
  character->SetPosition(NpcTarget(npcTargetIndex));
}

AwaitableRoutine SceneDirectorBase::MoveObject(Ref<Object> moveThis, Vec2 there) {
  // Started on this director whether or not the caller awaits the result.
  return AwaitableRoutine::Start(this, Glide(std::move(moveThis), there));
}

AwaitableRoutine SceneDirectorBase::MoveObject(Ref<Object> moveThis, int npcTargetIndex) {
  return MoveObject(std::move(moveThis), NpcTarget(npcTargetIndex));
}

AwaitableRoutine SceneDirectorBase::SpawnIncomingTrain(float secondsInStation, int /*minPassengers*/, int maxPassengers,
                                                       bool playerIsInside) {
  const auto train = FindOrSpawnTrain();
  if (!train) return AwaitableRoutine::NoOp;
  train->fSecondsInStation = secondsInStation;
  train->bEnterable = false;
  // The requested minimum is ignored. For the maximum only zero matters: 0 stays 0, while 1 and 12
  // both become 3.
  train->iMinPassengerAmount = 0;
  train->iMaxPassengerAmount = maxPassengers == 0 ? 0 : kMostIncomingPassengers;
  return train->StartEnteringStation(playerIsInside);
}

AwaitableRoutine SceneDirectorBase::SpawnOutgoingTrain(std::string sceneTransitionId, int minPassengers,
                                                       int maxPassengers, bool endDemo) {
  const auto train = FindOrSpawnTrain();
  if (!train) return AwaitableRoutine::NoOp;
  // Set after FindOrSpawnTrain, which resets the train, and before StartEnteringStation, which
  // sets it going. Unlike for an incoming train, the passenger numbers are passed on as given.
  train->strSceneTransitionID = std::move(sceneTransitionId);
  train->iMinPassengerAmount = minPassengers;
  train->iMaxPassengerAmount = maxPassengers;
  train->bEnterable = true;
  train->bEndDemo = endDemo;
  return train->StartEnteringStation(false);
}

Ref<Train> SceneDirectorBase::FindOrSpawnTrain() {
  // Inactive trains count as well, so one that is switched off in the scene is reused and turned
  // on below instead of a second being made.
  auto train = Find<Train>(Search::IncludeInactive);
  if (!train) {
    Log::Error("There is no train in the current scene. I try to spawn one, but this may cause problems.");
    if (const auto made = Instantiate("Train")) train = made->Get<Train>();
  }
  // Reached with an empty reference if nothing could be instantiated or the new object has no
  // Train. Both callers test for this and return NoOp.
  if (!train) {
    Log::Error("I failed trying to spawn a train.");
    return {};
  }
  // Applies to a found train as well as a new one, so that settings from an earlier run do not
  // carry over.
  train->ResetTrain();
  train->object.SetActive(true);
  return train;
}

}  // namespace sorvane
