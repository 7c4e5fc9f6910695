// What tells the player that, how and when the game saves.
#pragma once

#include "Game.h"
#include "engine/core/DateTime.h"
#include "persistence/SavegameManagerException.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;

/// Its object is active while the whole savegame is written, and long enough to be noticed.
class SaveSymbol : public Component {
  void OnCreated() override;
  void OnSaveProcessStarted(SavegameAction action, int slotIndex);
  void OnSaveProcessStopped(SavegameAction action, int slotIndex);
  void OnSaveProcessError(int slotIndex, const SavegameManagerException& exception);
  Routine Linger();

  float startTime = 0;
};

/// The overlay that explains automatic saving at the start of a new game.
class SavegameExplanation : public Component {
 public:
  static void Describe(Type<SavegameExplanation>& type);

  Ref<CanvasGroup> canvasGroup;
  Ref<LocalizedUiText> txtExplanation;
  Ref<Object> saveSymbol;

  bool IsBeingShown() const { return !showExplanationRoutine.HasFinished(); }
  AwaitableRoutine Show(float duration, float showSaveSymbolAfterXSeconds);
  void HideImmediately();

 private:
  Routine Explain(float duration, float symbolDelay);
  Routine Fade(float from, float to);

  AwaitableRoutine showExplanationRoutine;
};

/// Writes how long ago the game was saved into the text on its object.
class LastSavedLabel : public Component {
 public:
  static void Describe(Type<LastSavedLabel>& type);

  bool liveUpdate = false;

  void UpdateText(DateTime::Ticks delta);
  static DateTime::Ticks ComputeTimeSinceLastSave();

 private:
  void OnCreated() override;
  void OnEnabled() override { Refresh(); }
  void OnUpdate() override;
  void Refresh();

  DateTime::Ticks timeSinceLastSave{};
  float lastUpdate = 0;
};

}  // namespace sorvane
