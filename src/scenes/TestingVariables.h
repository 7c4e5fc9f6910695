// The debug switches: all off unless the settings resource or the developer console says otherwise.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class CameraManager;

class TestingVariables : public SceneSingleton<TestingVariables> {
 public:
  struct Variables {
    static void Describe(Type<Variables>& type);

    bool bDisableSections = false;
    bool bAllowDebugMode = false;
    bool bSkippableDialogs = false;
    bool bSkipOpeningCutscene = false;
    bool bAllowNormalize = false;
    bool bDebugRaycast = false;
    bool bShowFps = false;
    bool bIgnoreSceneEvents = false;
    bool bPreventAutoPause = false;
    bool bCollectMetrics = false;
    bool bShowSceneDependentCellContents = false;
    bool bShowAllCellContents = false;
    bool bPrintSetBoolContext = false;
    bool bAllowTurboMode = false;
    bool bDisableLocalization = false;
    bool bDontInitializeSettings = false;
    bool bThrowSavegameExceptions = false;
    bool bSuppressSavegameErrorPopups = false;
    bool bEvasiveAssertions = false;
    bool bDisableSavegame99 = false;
    bool bDisablePlatformIntegration = false;
    bool bDontAffectInputOnApplicationFocus = false;
  };

  /// The XML resource, at the top of the content, with ".xml" added.
  static constexpr std::string_view SettingsShortPath = "TestingVariables.Settings";

  /// The live instance's switches; all off while there is none.
  static const Variables& Current();

  void ReloadFromFile();

  Variables Settings;
  /// The level section manager's memory of bDisableSections.
  bool bDisableSectionsPrevious = false;

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;
  void LogColliderUnderPointer() const;

  Ref<CameraManager> cameraManager;
};

/// Marks where the player is put when intros are skipped.
class TestingSpawnPosition : public Component {};

}  // namespace sorvane
