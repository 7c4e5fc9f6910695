/*
 * Subscribes to the notifications of input, settings, language, scenes and savegames, and writes
 * each one to the log with its arguments. Connect makes all the subscriptions, directly or through
 * the two Watch methods, and every handler ends in Note, which gives the lines their common mark.
 * The handlers only read what they receive, so the watcher does not alter the game's state.
 */
#include "scenes/EventWatcher.h"

#include "engine/assets/Scenes.h"
#include "input/InputScopes.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavegameManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "utility/Utils.h"

namespace sorvane {
namespace {

// The pattern is checked against the argument types when compiling, so a placeholder without an
// argument does not build.
template <class... Args>
void Note(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
  // The message is formatted first and then passed as an argument, so braces within a value, such
  // as a settings text, are not taken for placeholders.
  Log::Info("<color=#ffd000>[WATCHER]</color> {}", fmt::format(pattern, arguments...));
}

// A change may have no old or no new scope; that side is then logged as empty text.
std::string NameOf(std::optional<InputScope> scope) { return scope ? EnumName(*scope) : ""; }

}  // namespace

// Registered by name, so that Connect can be called through the type description as well as from
// code.
void EventWatcher::Describe(Type<EventWatcher>& type) { type.Method("Connect", &EventWatcher::Connect); }

void EventWatcher::Connect() {
  WatchScenes();
  WatchSavegames();
  InputScopes::OnInputScopeChanged.Subscribe(this, [](auto oldScope, auto newScope, bool added) {
    Note("InputScopes.OnInputScopeChanged: old {0}, new {1}, added ? {2}", NameOf(oldScope), NameOf(newScope),
         Utils::BoolText(added));
  });
  SettingsManager::OnNewSettingsLoaded.Subscribe(this, [](const GameSettings& settings) {
    Note("SettingsManager.OnNewSettingsLoaded: {0}", settings.ToString());
  });
  LocalizationManager::OnLanguageChanged.Subscribe(this, [](const LocalizationManager& lm) {
    Note("LocalizationManager.OnLanguageChanged: locale {0}, writing direction {1}, font {2}", lm.CurrentLocale(),
         lm.CurrentWritingDirection(), lm.CurrentFont().Name());
  });
}

void EventWatcher::WatchScenes() {
  SceneHandler::OnWeatherChanged.Subscribe(this, [](WeatherChangedArgs args) {
    Note("SceneHandler.OnWeatherChanged: previous {0}, next {1}, time {2}", args.previous, args.next,
         args.transitionTime);
  });
  SceneHandler::OnTimeOfDayChanged.Subscribe(this, [](TimeOfDayChangedArgs args) {
    Note("SceneHandler.OnTimeOfDayChanged: previous {0}, next {1}, time {2}", args.previous, args.next,
         args.transitionTime);
  });
  SceneHandler::OnStorySceneLoaded.Subscribe(this, [](const ISceneDirector& director) {
    Note("SceneHandler.OnStorySceneLoaded: scene {0}, stage {1}", director.GetStorySceneId(),
         director.EngineSceneName());
  });
  SceneHandler::OnStorySceneLoading.Subscribe(this, [](StorySceneId previous, StorySceneId next) {
    Note("SceneHandler.OnStorySceneLoading: previous {0}, next {1}", previous, next);
  });
  // The handler ignores the bindings and asks for the active scene's name when the event fires,
  // not when it subscribes.
  SceneHandler::OnEngineSceneLoaded.Subscribe(
      this, [](SceneBindings&) { Note("SceneHandler.OnEngineSceneLoaded: stage {}", Scenes::Current().ActiveName()); });
  SceneEventDispatcher::OnSceneEventWatched.Subscribe(
      this, [](const std::string& id) { Note("SceneEventDispatcher.OnSceneEventRequested: id {}", id); });
}

void EventWatcher::WatchSavegames() {
  // Shared by the events whose handlers take an action and a slot. The event comes by reference,
  // since the subscription must reach the manager's own event and not a copy.
  const auto step = [this](auto& event, const char* name) {
    // The name is captured by value, because the handler runs long after this call has returned.
    // Only the pointer is copied, so callers must pass text that lasts, as the literals below do.
    event.Subscribe(this, [name](SavegameAction action, int slot) {
      Note("SavegameManager.{}: action {}, slot {}", name, action, slot);
    });
  };
  // The same for failures, whose action comes from the exception instead of a separate argument.
  const auto error = [this](auto& event, const char* name) {
    event.Subscribe(this, [name](int slot, const SavegameManagerException& e) {
      Note("SavegameManager.{}: action {}, slot {}, code {}, detail {}, cause {}", name, e.action, slot, e.code,
           e.detail, e.cause);
    });
  };
  step(SavegameManager::OnReadStarted, "OnReadStarted");
  step(SavegameManager::OnReadCompleted, "OnReadCompleted");
  error(SavegameManager::OnReadError, "OnReadError");
  step(SavegameManager::OnWriteStarted, "OnWriteStarted");
  step(SavegameManager::OnWriteCompleted, "OnWriteCompleted");
  error(SavegameManager::OnWriteError, "OnWriteError");
  // Subscribed by itself, because its arguments fit neither helper.
  SavegameManager::OnCurrentSavegameChanged.Subscribe(this, [](ISavegame&, int slot, bool created) {
    Note("SavegameManager.OnCurrentSavegameChanged: slot {0}, created {1}", slot, Utils::BoolText(created));
  });
}

}  // namespace sorvane
