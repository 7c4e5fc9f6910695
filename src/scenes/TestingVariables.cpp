/*
 * Loads the debug switches from an XML resource and passes some on to the systems they govern. On
 * creation the file is read first, then the assertion mode and the platform integration are set
 * from it. Each update sets the assertion mode again and, with bDebugRaycast on, logs what a left
 * click hits. Current gives read access whether or not an instance is live.
 */
#include "scenes/TestingVariables.h"

#include "cameras/CameraManager.h"
#include "engine/core/Xml.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "platform/PlatformIntegration.h"
#include "utility/Assert.h"

namespace sorvane {

void TestingVariables::Variables::Describe(Type<Variables>& type) {
  type.XmlRoot("testing-variables");
  type.Field("bDisableSections", &Variables::bDisableSections);
  type.Field("bAllowDebugMode", &Variables::bAllowDebugMode);
  type.Field("bSkippableDialogs", &Variables::bSkippableDialogs);
  type.Field("bSkipOpeningCutscene", &Variables::bSkipOpeningCutscene);
  type.Field("bAllowNormalize", &Variables::bAllowNormalize);
  type.Field("bDebugRaycast", &Variables::bDebugRaycast);
  type.Field("bShowFps", &Variables::bShowFps);
  type.Field("bIgnoreSceneEvents", &Variables::bIgnoreSceneEvents);
  type.Field("bPreventAutoPause", &Variables::bPreventAutoPause);
  type.Field("bCollectMetrics", &Variables::bCollectMetrics);
  type.Field("bShowSceneDependentCellContents", &Variables::bShowSceneDependentCellContents);
  type.Field("bShowAllCellContents", &Variables::bShowAllCellContents);
  type.Field("bPrintSetBoolContext", &Variables::bPrintSetBoolContext);
  type.Field("bAllowTurboMode", &Variables::bAllowTurboMode);
  type.Field("bDisableLocalization", &Variables::bDisableLocalization);
  type.Field("bDontInitializeSettings", &Variables::bDontInitializeSettings);
  type.Field("bThrowSavegameExceptions", &Variables::bThrowSavegameExceptions);
  type.Field("bSuppressSavegameErrorPopups", &Variables::bSuppressSavegameErrorPopups);
  type.Field("bEvasiveAssertions", &Variables::bEvasiveAssertions);
  type.Field("bDisableSavegame99", &Variables::bDisableSavegame99);
  type.Field("bDisablePlatformIntegration", &Variables::bDisablePlatformIntegration);
  type.Field("bDontAffectInputOnApplicationFocus", &Variables::bDontAffectInputOnApplicationFocus);
}

const TestingVariables::Variables& TestingVariables::Current() {
  // Static so that the returned reference outlives the call; callers need no null check.
  static constexpr Variables kAllOff;
  const auto instance = Instance();
  return instance ? instance->Settings : kAllOff;
}

void TestingVariables::OnInstanceCreated() {
  cameraManager = Find<CameraManager>();
  // Has to come before the lines below, which would otherwise act on the defaults instead of the
  // file's values.
  ReloadFromFile();
  PerWorld<Assertions>().raiseExceptions = !Settings.bEvasiveAssertions;
  // The provider is optional. This class sets its flag here and not in ReloadFromFile, so a later
  // reload alone does not change it.
  if (const auto provider = Find<PlatformIntegrationProvider>()) {
    provider->DisablePlatformIntegration = Settings.bDisablePlatformIntegration;
  }
}

void TestingVariables::ReloadFromFile() {
  const auto xml = Content::Current().Read(fmt::format("{}.xml", SettingsShortPath));
  // Either way the whole struct is replaced: switches changed at run time are lost, and with no
  // resource all go back to off.
  Settings = xml ? DeserializeFromXml<Variables>(*xml) : Variables{};
}

void TestingVariables::OnUpdate() {
  if (Settings.bDebugRaycast && Input::Current().MouseButtons().WentDown(MouseButton::Left)) LogColliderUnderPointer();
  // Repeated each update so that a change to Settings at run time reaches the assertions too.
  PerWorld<Assertions>().raiseExceptions = !Settings.bEvasiveAssertions;
}

void TestingVariables::LogColliderUnderPointer() const {
  for (const Pointer& pointer : Input::Current().Pointers()) {
    const auto hits = CollidersAt(cameraManager->SceneCam->ScreenToWorld(pointer.position));
    // Logs one line per pointer and names just the first collider returned, even where several
    // overlap.
    Log::Info(hits.empty() ? "No colliders hit from mouse click" : "Hit Collider: " + hits.front()->object.Name());
  }
}

}  // namespace sorvane
