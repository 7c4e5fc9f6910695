/*
 * Shows the player how saving stands, through three components that work independently. SaveSymbol
 * follows the write events of SavegameManager, SavegameExplanation plays a timed text and symbol
 * on request, and LastSavedLabel words the age of the current story's last save. The label is
 * timed by the unscaled clock, so it keeps updating while the pause holds the time scale at 0.
 */
#include "ui/SaveIndicators.h"

#include "engine/core/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameMetadata.h"
#include "persistence/SavegameManager.h"
#include "ui/Labels.h"

namespace sorvane {

namespace {

constexpr float _minimalDisplayTime = 2;
constexpr float _fadeDuration = 1;
constexpr float _updateInterval = 0.5f;
constexpr char _secondsTemplateStringId[] = "ui.pause.last-saved-seconds";
constexpr char _minuteTemplateStringId[] = "ui.pause.last-saved-minute";
constexpr char _minutesTemplateStringId[] = "ui.pause.last-saved-minutes";
constexpr char _dateTemplateStringId[] = "ui.pause.last-saved-date";

}  // namespace

void SaveSymbol::OnCreated() {
  SavegameManager::OnWriteStarted.Subscribe(this, &SaveSymbol::OnSaveProcessStarted);
  SavegameManager::OnWriteCompleted.Subscribe(this, &SaveSymbol::OnSaveProcessStopped);
  SavegameManager::OnWriteError.Subscribe(this, &SaveSymbol::OnSaveProcessError);
  // Hidden only after subscribing. The subscriptions do not depend on the object being active, so
  // the next write can bring it back.
  object.SetActive(false);
}

void SaveSymbol::OnSaveProcessStarted(SavegameAction action, int /*slotIndex*/) {
  if (action != SavegameAction::WriteSavegame) return;
  // A Linger left over from the write before would hide the symbol in the middle of this one.
  StopAllRoutines();
  startTime = Time::Now();
  object.SetActive(true);
}

void SaveSymbol::OnSaveProcessStopped(SavegameAction action, int /*slotIndex*/) {
  if (action == SavegameAction::WriteSavegame && object.IsActive()) StartRoutine(Linger());
}

void SaveSymbol::OnSaveProcessError(int slotIndex, const SavegameManagerException& exception) {
  // A failed write ends the symbol just as a completed one does.
  OnSaveProcessStopped(exception.action, slotIndex);
}

Routine SaveSymbol::Linger() {
  // A write that took 0.5 seconds leaves the symbol up for another 1.5; after one of 3 seconds it
  // goes at once.
  if (const float remaining = _minimalDisplayTime - (Time::Now() - startTime); remaining > 0)
    co_await Seconds(remaining);
  object.SetActive(false);
}

void SavegameExplanation::Describe(Type<SavegameExplanation>& type) {
  type.Field("canvasGroup", &SavegameExplanation::canvasGroup);
  type.Field("txtExplanation", &SavegameExplanation::txtExplanation);
  type.Field("saveSymbol", &SavegameExplanation::saveSymbol);
}

AwaitableRoutine SavegameExplanation::Show(float duration, float showSaveSymbolAfterXSeconds) {
  // Two runs at once would pull the same alpha in different directions.
  showExplanationRoutine.Abort();
  return showExplanationRoutine = AwaitableRoutine::Start(this, Explain(duration, showSaveSymbolAfterXSeconds));
}

// The duration includes the symbol's delay but neither fade. With 6 and 2, the text fades in for 1
// second, stands alone for 2, has the symbol beside it for 4 and fades out for 1: 8 seconds in
// all.
Routine SavegameExplanation::Explain(float duration, float symbolDelay) {
  canvasGroup->object.SetActive(true);
  txtExplanation->UpdateText();
  co_await Fade(0, 1);
  co_await Seconds(symbolDelay);
  saveSymbol->SetActive(true);
  co_await Seconds(duration - symbolDelay);
  saveSymbol->SetActive(false);
  co_await Fade(1, 0);
  canvasGroup->object.SetActive(false);
}

Routine SavegameExplanation::Fade(float from, float to) {
  for (canvasGroup->alpha = from; canvasGroup->alpha != to;) {
    // MoveTowards stops exactly at the target, which is why the loop may compare floats with !=.
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, to, Time::Delta() / _fadeDuration);
    co_await NextFrame();
  }
}

void SavegameExplanation::HideImmediately() {
  // The aborted routine no longer reaches its own last lines, so the symbol and the text are
  // hidden here.
  showExplanationRoutine.Abort();
  saveSymbol->SetActive(false);
  canvasGroup->object.SetActive(false);
}

void LastSavedLabel::Describe(Type<LastSavedLabel>& type) { type.Field("liveUpdate", &LastSavedLabel::liveUpdate); }

void LastSavedLabel::OnCreated() {
  // Words the stored time anew without measuring again, so a label without liveUpdate changes its
  // language too.
  LocalizationManager::OnLanguageChanged.Subscribe(this, [this](const auto&...) { UpdateText(timeSinceLastSave); });
}

void LastSavedLabel::OnUpdate() {
  if (liveUpdate && Time::UnscaledNow() >= lastUpdate + _updateInterval) Refresh();
}

void LastSavedLabel::Refresh() {
  lastUpdate = Time::UnscaledNow();
  timeSinceLastSave = ComputeTimeSinceLastSave();
  UpdateText(timeSinceLastSave);
}

namespace {

/// The metadata of the save that the disk holds of the current story; nothing for a story that is not on the disk, or
/// whose last save is not known, as when its date could not be read.
std::optional<GameMetadata> SavedMetadata() {
  const auto savegames = SavegameManager::Instance();
  if (!savegames || !savegames->CurrentSavegame()) return std::nullopt;
  const DiskKnowledge::Stored& stored = savegames->CurrentSavegameOnDisk();
  if (stored.place == DiskKnowledge::Place::Nowhere || !stored.metadata || stored.metadata->modified.game == DateTime())
    return std::nullopt;
  return stored.metadata;
}

}  // namespace

DateTime::Ticks LastSavedLabel::ComputeTimeSinceLastSave() {
  const auto metadata = SavedMetadata();
  // The zero is not shown as "0 seconds ago": UpdateText looks for the metadata itself and clears
  // the label without it.
  return metadata ? DateTime::Now() - metadata->modified.game : DateTime::Ticks{};
}

void LastSavedLabel::UpdateText(DateTime::Ticks delta) {
  const auto metadata = SavedMetadata();
  if (!metadata) return Get<Text>()->text.clear();
  // Dated after the clock, which has been set back since: how long ago is unknown, when is not.
  if (delta < DateTime::Ticks::zero())
    return SetLabel(*Get<Text>(), Format(Localized(_dateTemplateStringId), metadata->modified.game));
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(delta).count();
  const std::int64_t minutes = seconds / 60;
  // 59 seconds use the seconds text, 119 give 119 / 60 = 1 and the single minute, 120 give 2
  // minutes. There is no larger unit, so three hours read as 180 minutes.
  const char* id = minutes < 1   ? _secondsTemplateStringId
                   : minutes < 2 ? _minuteTemplateStringId
                                 : _minutesTemplateStringId;
  SetLabel(*Get<Text>(), Format(Localized(id), minutes < 1 ? seconds : minutes));
}

}  // namespace sorvane
