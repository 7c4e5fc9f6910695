/*
 * Lets a developer type commands into a running game. Each frame OnUpdate handles the key that
 * opens and closes the console, then passes a submitted line to RunCommand, which splits it at
 * spaces and picks a branch by the first word. Switches change flags in the shared testing
 * variables, while other commands act on scenes, input scopes, story flags or the savegame.
 * Whether the console is open is held by the goDevConsole reference alone.
 */
#include "ui/DevConsole.h"

#include <fmt/ranges.h>
#include "cameras/FadeSettings.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"

namespace sorvane {
namespace {

using Variables = TestingVariables::Variables;

// Keys must be lower case, since RunCommand lowers the typed word before the lookup. A key can
// differ from its member, as "disableborders" does.
const std::map<std::string_view, bool Variables::*> kSwitches{
    {"allowdebugmode", &Variables::bAllowDebugMode},         {"disableborders", &Variables::bDisableSections},
    {"skippabledialogs", &Variables::bSkippableDialogs},     {"allownormalize", &Variables::bAllowNormalize},
    {"allowturbomode", &Variables::bAllowTurboMode},         {"showfps", &Variables::bShowFps},
    {"ignoreeventtriggers", &Variables::bIgnoreSceneEvents}, {"preventautopause", &Variables::bPreventAutoPause},
};

// Each name must also be a key of kSwitches, because SetSwitch looks it up with at(), which throws
// on an unknown one.
constexpr std::array kFastMode{"allowdebugmode", "disableborders", "skippabledialogs", "allownormalize",
                               "allowturbomode"};

// Only printed by "help". The dispatch does not read it, so a new command has to be entered here
// by hand.
constexpr std::array kHelp{"allowdebugmode",      "allownormalize", "allowturbomode",
                           "disableborders",      "fastmode",       "help",
                           "ignoreeventtriggers", "loadscene",      "pop",
                           "preventautopause",    "push",           "sceneevent",
                           "setgsbool",           "setinputscope",  "showfps",
                           "skippabledialogs"};

/// What precedes the first space and what follows it.
std::pair<std::string_view, std::string_view> Behead(std::string_view line) {
  const auto space = line.find(' ');
  // Without a space, find gives npos: the first part is then the whole line and the second is
  // empty. Both are views into the line and must not outlive it.
  return {line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)};
}

// No argument means true, so "showfps" alone switches on and "showfps false" off. The comparison
// respects case: "False" is refused.
void SetSwitch(std::string_view name, std::string_view argument) {
  if (argument != "true" && argument != "false" && !argument.empty()) return Log::Info("Error: Check Argument!");
  TestingVariables::Instance()->Settings.*kSwitches.at(name) = argument != "false";
}

// Takes both words in one piece, for example "doorOpen TRUE": the name keeps its case, the value
// is trimmed and lowered.
void SetStoryFlag(std::string_view nameAndValue) {
  const auto [name, text] = Behead(nameAndValue);
  const std::string value = ToLower(Trim(text));
  if (value != "true" && value != "false") return Log::Info("No valid bool value: {}", text);
  GameState::Current()->SetBool(name, value == "true");
}

// The names are gathered along the way, so the list is complete just when it is needed, after a
// loop without a match.
void EnterScopeOfAnyCase(std::string_view argument) {
  std::vector<std::string_view> names;
  for (const auto& [scope, name] : EnumEntries<InputScope>()) {
    if (ToLower(name) == ToLower(argument)) return InputScopes::EnterScope(scope);
    names.push_back(name);
  }
  Log::Info(fmt::format("No valid InputScope given; possible values are: {}", fmt::join(names, ", ")));
}

void WithScope(std::string_view argument, void (*change)(InputScope)) {
  const auto scope = EnumFromName<InputScope>(argument);
  scope ? change(*scope) : Log::Info("Invalid argument, no input scope: {}", argument);
}

void LoadScene(std::string_view argument) {
  // An unknown name and a typed "None" end in the same refusal.
  const auto scene = EnumFromName<StorySceneId>(argument).value_or(StorySceneId::None);
  if (scene == StorySceneId::None) return Log::Info("Error: Invalid scene id; see StorySceneId");
  SceneHandler::Instance()->SwitchToStoryScene(scene, FadeSettings::FadeWithAudio);
}

}  // namespace

void DevConsole::Describe(Type<DevConsole>& type) { type.Field("goDevConsoleObject", &DevConsole::goDevConsoleObject); }

bool DevConsole::IsOpen() {
  const auto console = Find<DevConsole>();
  return console && console->goDevConsole;
}

void DevConsole::RunCommand(std::string_view strInput) {
  const auto [strCommand, rest] = Behead(strInput);
  // Only the second word: "loadscene I1 now" gives "I1". The story flag command needs two words
  // and gets the whole rest instead.
  const std::string_view strArgument = Behead(rest).first;
  Log::Info("Running console command: |{}|  With argument: |{}|", strCommand, strArgument);

  // Only the command is lowered; arguments go on as typed.
  const std::string command = ToLower(strCommand);
  if (kSwitches.contains(command)) {
    SetSwitch(command, strArgument);
  } else if (command == "fastmode") {
    for (const char* name : kFastMode) SetSwitch(name, strArgument);
  } else if (command == "help") {
    Log::Info("DevConsole: Available commands (may or may not be up to date):");
    Log::Info(fmt::to_string(fmt::join(kHelp, ", ")));
  } else if (command == "se") {
    if (!strArgument.empty()) DispatchSceneEvent(std::string(strArgument));
  } else if (command == "setgsbool") {
    SetStoryFlag(rest);
  } else if (command == "setinputscope") {
    EnterScopeOfAnyCase(strArgument);
  } else if (command == "push" || command == "pop") {
    WithScope(strArgument, command == "push" ? InputScopes::EnterScope : InputScopes::LeaveScope);
  } else if (command == "loadscene") {
    LoadScene(strArgument);
  } else if (command == "save") {
    Log::Info(SavegameManager::Instance()->WriteEverything() ? "Savegame written to disk."
                                                             : "There was an error while writing the savegame.");
  } else {
    Log::Info("Command Unknown!");
  }
}

void DevConsole::OnUpdate() {
  const auto& keys = Input::Current().Keys();
  // Opening needs debug mode, closing does not, so a console in which debug mode has just been
  // switched off can still be closed.
  if (keys.WentDown(Key::F1) && (goDevConsole || TestingVariables::Current().bAllowDebugMode)) Toggle();
  if (!goDevConsole) return;

  // Fetched anew each frame, because Toggle creates a new object at every opening. Selecting it
  // each time keeps the typing in the field.
  const auto consoleInput = goDevConsole->GetInChildren<TextField>();
  consoleInput->Select();
  // The keys that submit in menus are letters here.
  const bool padSubmit = GameInput::submitButton.WasPressed() && Input::Current().LastDevice() == InputDevice::Gamepad;
  // The field is emptied before the command runs. The old text lives on as a temporary until
  // RunCommand returns, so the views taken from it stay valid.
  if (keys.WentDown(Key::Enter) || padSubmit) RunCommand(std::exchange(consoleInput->text, {}));
  // Comes after the submission, so that a line submitted in the same frame is the one that was on
  // show and not the newly selected scene.
  if (GameInput::slowDownButton.WasPressed()) sceneSelection.SelectPrevious();
  if (GameInput::turboButton.WasPressed()) sceneSelection.SelectNext();
  if (GameInput::slowDownButton.WasPressed() || GameInput::turboButton.WasPressed())
    consoleInput->text = sceneSelection.ConsoleText();
}

void DevConsole::Toggle() {
  if (goDevConsole) {
    goDevConsole->DestroyNow();
  } else {
    // Each opening starts from a fresh instance, so text left in the field at closing is gone.
    goDevConsole = Instantiate(goDevConsoleObject, {.parent = &object});
  }
}

}  // namespace sorvane
