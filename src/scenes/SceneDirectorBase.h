// The base of every director: it states its scene's facts, declares its story steps and gates in its constructor, and
// finds the scene's services when it is loaded.
#pragma once

#include <source_location>

#include "persistence/SharedRecord.h"
#include "scenes/ISceneDirector.h"
#include "scenes/SceneEventContainer.h"

namespace sorvane {

class Achievements;
class AtmoManager;
class AudioManager;
class CameraManager;
class CameraTargets;
class CellUIManager;
class CharacterController;
class DialogStarter;
class ExtraTargets;
class GlossaryManager;
class InstructionUIController;
class IntroOutro;
class InvestigationController;
class LevelSectionManager;
class MessagesPanel;
class MxLibrary;
class NpcController;
class NpcTargets;
class ObjectiveManager;
class PlayerController;
class SceneBindings;
class SfxLibrary;
class StingLibrary;
class SubtitleReader;
class Train;
class UITutorial;
enum class Channel;
enum class Dialog;
struct GameState;
struct VoiceoverPack;

/// What is constant about a story scene. The name, place and date are string ids.
struct SceneFacts {
  StorySceneId id = StorySceneId::None;
  std::string engineScene;
  std::string name, place, date;
  TimeOfDay timeOfDay = TimeOfDay::Day;
  Weather weather = Weather::Clear;
  bool suppressFadeIn = false;
  bool suppressFadeOut = false;
  /// Answers kUnknownGate although it declares no gate, as a director with gates does for any other.
  bool refusesUnknownGates = false;
};

class SceneDirectorBase : public SceneEventContainer, public ISceneDirector {
 public:
  /// What a director with gates answers for one it does not know: no branch.
  static constexpr int kUnknownGate = 5;

  StorySceneId GetStorySceneId() const final { return facts.id; }
  std::string EngineSceneName() const final { return facts.engineScene; }
  std::string StorySceneName() const { return facts.name; }
  std::string Date() const final { return facts.date; }
  std::string Place() const final { return facts.place; }
  TimeOfDay InitialTimeOfDay() const final { return facts.timeOfDay; }
  Weather InitialWeather() const final { return facts.weather; }
  bool SuppressSceneFadeIn() const final { return facts.suppressFadeIn; }
  bool SuppressSceneFadeOut() const final { return facts.suppressFadeOut; }

  void Load() final;
  void Unload() override;

  /// Asks the gate declared under that id. A director without any answers 1.
  int GatedNodeCheck(const std::string& gate) override;
  std::vector<std::string> GateIds() const;
  void SetDialogValues(const std::string& /*dialogEvent*/, bool /*value*/, const std::string& /*source*/) override {}
  virtual Dialog OpenDialog(const std::string& /*id*/) { return Dialog{}; }
  virtual std::string GetDialogTitle() const { return sDialogTitle; }
  void SetDialogTitle(std::string newTitle) { sDialogTitle = std::move(newTitle); }

  /// The described bools of the active director, by name. Setting or getting one that is not there throws.
  static void SetBool(std::string_view strBoolName, bool bBoolValue,
                      std::source_location caller = std::source_location::current());
  static bool HasBool(std::string_view strBoolName);
  static bool GetBool(std::string_view strBoolName);

 protected:
  explicit SceneDirectorBase(SceneFacts sceneFacts);

  void OnCreated() override;
  /// The scene's set-up: runs at the end of Load, before the intro.
  virtual void InitializeScene() {}

  /// Constructors declare their gates with this: `Gate("check-pin", [this] { return bCorrectPin ? 2 : 1; })`.
  void Gate(std::string_view id, std::function<int()> answer);

  /// Returns at once; the switch runs on the scene handler.
  static void StartSceneTransition(StorySceneId sceneId, bool fadeOutAudio,
                                   std::optional<Channel> keepThisChannelPlaying = std::nullopt);
  /// The player has no control while a marker is present.
  static void AddCutsceneMarker();
  static void RemoveCutsceneMarker();

  static void NextDialogIsWorldSpace(Ref<NpcController> npc);
  static void NextDialogIsWorldSpace(Ref<DialogStarter> npcDialog);
  static void NextDialogIsScreenSpace(Ref<NpcController> npc);
  static void NextDialogIsScreenSpace(Ref<DialogStarter> npcDialog);

  static Routine WaitForSceneEventIfRunning(std::string sceneEventId);
  static Routine WaitForSceneEvent(std::string sceneEventId);

  Vec2 NpcTarget(int index) const;
  Vec2 CamTarget(int index) const;
  void TeleportToTarget(Ref<CharacterController> character, int npcTargetIndex) const;
  /// Every such move runs at one pace and ends on the grid.
  AwaitableRoutine MoveObject(Ref<Object> moveThis, Vec2 there);
  AwaitableRoutine MoveObject(Ref<Object> moveThis, int npcTargetIndex);

  /// Up to three passengers get off unless `maxPassengers` is 0; the numbers mean no more than that.
  AwaitableRoutine SpawnIncomingTrain(float secondsInStation, int minPassengers, int maxPassengers,
                                      bool playerIsInside);
  /// A train that waits for the player and fires `sceneTransitionId` when boarded.
  AwaitableRoutine SpawnOutgoingTrain(std::string sceneTransitionId, int minPassengers, int maxPassengers,
                                      bool endDemo = false);
  static Ref<Train> FindOrSpawnTrain();

  const MxLibrary& Mx() const;
  const SfxLibrary& Sfx() const;
  const StingLibrary& Sting() const;
  const VoiceoverPack& Vo() const;

  // Found by Load. The bindings and the savegame do not change under a story scene.
  SharedRecord<GameState> gameState;
  Ref<SceneBindings> bindings;
  Ref<Achievements> achievements;
  Ref<CameraManager> camera;
  Ref<AudioManager> audio;
  Ref<ObjectiveManager> objectiveManager;
  Ref<LevelSectionManager> levelSectionManager;
  Ref<Object> goPrompts;
  Ref<PlayerController> player;
  Ref<NpcTargets> npcTargets;
  Ref<ExtraTargets> extraTargets;
  Ref<CameraTargets> camTargets;
  Ref<InstructionUIController> promptsController;
  Ref<AtmoManager> atmoManager;
  Ref<InvestigationController> investigationController;
  Ref<CellUIManager> cellUiManager;
  Ref<SubtitleReader> subtitleReader;
  Ref<IntroOutro> introOutro;
  Ref<MessagesPanel> messagesPanel;
  Ref<GlossaryManager> glossaryManager;
  Ref<UITutorial> uiTutorial;

  std::string sDialogTitle;

 private:
  void FindServices();

  const SceneFacts facts;
  std::map<std::string, std::function<int()>> gates;
};

}  // namespace sorvane
