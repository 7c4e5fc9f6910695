// An engine scene is divided along x into up to six sections. The active ones hide their facades and bound the camera.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class CameraManager;
class SceneBindings;
enum class ZoomLevel;

inline constexpr int kSectionCount = 6;

/// The borders of a scene's sections: `sections: [[left, right], ...]`.
class SectionData : public Component {
 public:
  static void Describe(Type<SectionData>& type) { type.Field("sections", &SectionData::sections); }

  float LeftBorder(int section) const { return sections.at(section)[0]; }
  float RightBorder(int section) const { return sections.at(section)[1]; }
  /// Section 0's left and right border, then section 1's, and so on.
  std::array<float, 2 * kSectionCount> ArAllSectionBorders() const;
  /// At least 0.
  float RightMostBorder() const;

  std::array<std::array<float, 2>, kSectionCount> sections{};
};

class LevelSectionManager : public SceneSingleton<LevelSectionManager> {
 public:
  using Status = std::array<bool, kSectionCount>;

  /// The facades of section 0 are in this object layer, those of section 1 in the next, and so on.
  static constexpr int kFirstFacadeLayer = 11;

  static constexpr int SectionCount() { return kSectionCount; }
  bool IsSectionActive(int iSection) const { return arLevelSectionsStatus.at(iSection); }

  /// A number that names no section leaves none active.
  void SetSpecificSingleSectionActive(int iSection);
  void SetSpecificSection(int iSection, bool setActive);
  void SetSectionsAtPlaceActive(Vec2 position);
  void ActivatePlayerSections();
  void UpdateSections(Status newValues);
  void UpdateCameraBorders(ZoomLevel zoomLevel);

  /// Between these the camera's centre stays.
  float LeftCameraBorder = 0;
  float RightCameraBorder = 0;
  /// The span of the active sections.
  float LeftMostActiveSectionBorder = 0;
  float RightMostActiveSectionBorder = 0;

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;
  void OnEngineSceneLoaded(SceneBindings& bindings);

  Status arLevelSectionsStatus{};
  std::array<float, kSectionCount> arLeftBorders{}, arRightBorders{};
  std::array<std::vector<Ref<Object>>, kSectionCount> arSectionLists;
  Ref<SceneBindings> sceneBindings;
  Ref<CameraManager> cameraManager;
};

/// A trigger volume that makes one section the only active one when the player enters it.
class SectionSetter : public Component {
 public:
  static void Describe(Type<SectionSetter>& type) { type.Field("iSetToSection", &SectionSetter::iSetToSection); }

  void OnTriggerEnter(Collider& other) override;

  int iSetToSection = 0;
};

}  // namespace sorvane
