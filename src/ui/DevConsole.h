// A one-line command console for developers. F1 opens it while the debug switch bAllowDebugMode is on.
#pragma once

#include "Game.h"
#include "scenes/StorySceneId.h"

namespace sorvane {

/// Pages through the story scenes to prepare a "loadscene" line.
class DevConsoleSceneSelection {
 public:
  void SelectNext() { indexCursor = (indexCursor + 1) % allSceneIds.size(); }
  void SelectPrevious() { indexCursor = (indexCursor + allSceneIds.size() - 1) % allSceneIds.size(); }
  std::string ConsoleText() const { return fmt::format("loadscene {}", allSceneIds[indexCursor].name); }

 private:
  std::span<const EnumEntry<StorySceneId>> allSceneIds = EnumEntries<StorySceneId>();
  std::size_t indexCursor = 0;
};

class DevConsole : public Component {
 public:
  static void Describe(Type<DevConsole>& type);

  /// While it is, everything else ignores its debug keys.
  static bool IsOpen();
  static void RunCommand(std::string_view strInput);

 private:
  void OnUpdate() override;
  void Toggle();

  Asset<Template> goDevConsoleObject;
  Ref<Object> goDevConsole;
  DevConsoleSceneSelection sceneSelection;
};

}  // namespace sorvane
