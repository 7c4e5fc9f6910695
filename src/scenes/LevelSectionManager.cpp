/*
 * Keeps track of which sections of the engine scene are active, and derives from them which
 * facades are faded out and how far the camera may travel. Loading an engine scene caches the
 * borders and facade objects. After that, each change of sections goes through UpdateSections,
 * which stores the status, fades the facades and recomputes the camera borders for the current
 * zoom.
 */
#include "scenes/LevelSectionManager.h"

#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"
#include "effects/FadingForeground.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

/// How far the camera may show beyond the active sections.
constexpr float fOverlapBeyondCameraBorder = 2;
constexpr float _fAspectRatio = 16.f / 9;
// Stands for no limit, so real borders must lie well within plus or minus this value.
constexpr float kNoBorder = 10000;

}  // namespace

std::array<float, 2 * kSectionCount> SectionData::ArAllSectionBorders() const {
  std::array<float, 2 * kSectionCount> borders{};
  // Even indexes are left borders and odd ones right: index 5 reads sections[2][1], the right
  // border of section 2.
  for (std::size_t i = 0; i < borders.size(); ++i) borders[i] = sections[i / 2][i % 2];
  return borders;
}

float SectionData::RightMostBorder() const { return std::max(0.f, std::ranges::max(ArAllSectionBorders())); }

void LevelSectionManager::OnInstanceCreated() {
  sceneBindings = Find<SceneBindings>();
  cameraManager = Find<CameraManager>();
  SceneHandler::OnEngineSceneLoaded.Subscribe(this, &LevelSectionManager::OnEngineSceneLoaded);
}

void LevelSectionManager::OnEngineSceneLoaded(SceneBindings& bindings) {
  for (int i = 0; i < kSectionCount; ++i) {
    // Without section data all borders are 0, so no position lies within a section and
    // SetSectionsAtPlaceActive activates none.
    arLeftBorders[i] = bindings.sectionData ? bindings.sectionData->LeftBorder(i) : 0;
    arRightBorders[i] = bindings.sectionData ? bindings.sectionData->RightBorder(i) : 0;
    arSectionLists[i] = FindObjectsInLayer(kFirstFacadeLayer + i);
  }
}

void LevelSectionManager::SetSpecificSingleSectionActive(int iSection) {
  Status status{};
  if (iSection >= 0 && iSection < kSectionCount) status[iSection] = true;
  UpdateSections(status);
}

void LevelSectionManager::SetSpecificSection(int iSection, bool setActive) {
  Status status = arLevelSectionsStatus;
  // An index outside the array throws here, before the stored status has changed.
  status.at(iSection) = setActive;
  UpdateSections(status);
}

void LevelSectionManager::SetSectionsAtPlaceActive(Vec2 position) {
  Status status{};
  // Both comparisons are strict: a position exactly on a border is outside that section. Where
  // sections overlap, several become active.
  for (int i = 0; i < kSectionCount; ++i) status[i] = arLeftBorders[i] < position.x && position.x < arRightBorders[i];
  UpdateSections(status);
}

void LevelSectionManager::ActivatePlayerSections() {
  if (sceneBindings->player) SetSectionsAtPlaceActive(sceneBindings->player->Position());
}

void LevelSectionManager::UpdateSections(Status newValues) {
  arLevelSectionsStatus = newValues;
  for (int i = 0; i < kSectionCount; ++i) {
    for (const auto& member : arSectionLists[i]) {
      // A cached object may be gone by now, so it is tested first; those lacking either component
      // are passed over.
      const auto facade = member && member->Get<SpriteRenderer>() ? member->Get<FadingForeground>() : nullptr;
      if (facade) newValues[i] ? facade->FadeOut() : facade->FadeIn();
    }
  }
  UpdateCameraBorders(cameraManager->CurrentZoomLevel);
}

void LevelSectionManager::UpdateCameraBorders(ZoomLevel zoomLevel) {
  // Starts inverted, so that the first active section replaces both values.
  float left = kNoBorder, right = -kNoBorder;
  for (int i = 0; i < kSectionCount; ++i) {
    if (!arLevelSectionsStatus[i]) continue;
    left = std::min(left, arLeftBorders[i]);
    right = std::max(right, arRightBorders[i]);
  }
  // With no section active the loop leaves 10000 and -10000; swapping them gives a span that does
  // not confine the camera.
  if (arLevelSectionsStatus == Status{}) std::swap(left, right);
  LeftMostActiveSectionBorder = left;
  RightMostActiveSectionBorder = right;

  // With a camera size of 5 the margin is 5 * 16 / 9 - 2, about 6.89. Active sections from -10 to
  // 30 then keep the centre between -3.11 and 23.11.
  const float margin = CameraSize(zoomLevel) * _fAspectRatio - fOverlapBeyondCameraBorder;
  LeftCameraBorder = left + margin;
  RightCameraBorder = right - margin;
  // A span too narrow for the view would cross the borders: 0 to 10 gives 6.89 and 3.11. Both then
  // become the middle, 5, and the camera stands still.
  if (LeftCameraBorder > RightCameraBorder) LeftCameraBorder = RightCameraBorder = left + std::abs(right - left) / 2;

  if (TestingVariables::Current().bDisableSections) {
    LeftCameraBorder = -kNoBorder;
    RightCameraBorder = kNoBorder;
  }
}

void LevelSectionManager::OnUpdate() {
  const auto testing = TestingVariables::Instance();
  const bool disabled = TestingVariables::Current().bDisableSections;
  // Acts only when the switch has changed since the last update; the exchange stores the new value
  // for the next comparison.
  if (!testing || std::exchange(testing->bDisableSectionsPrevious, disabled) == disabled) return;
  disabled ? UpdateCameraBorders(cameraManager->CurrentZoomLevel) : ActivatePlayerSections();
}

void SectionSetter::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) LevelSectionManager::Instance()->SetSpecificSingleSectionActive(iSetToSection);
}

}  // namespace sorvane
