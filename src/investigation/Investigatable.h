// Something the player can examine in investigation mode. Opening it shows a text, records a clue and may fire a
// scene event.
#pragma once

#include "Game.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace sorvane {

class Investigatable;
class LocalizedUiText;

/// The area in which the player has to stand.
class InvestigatableZone : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool bZoneActive = false;
};

/// The marker on an available investigatable, which a tap can hit.
class InvestigatableCircle : public Component {
 public:
  Ref<Investigatable> MyInvestigatable;
};

class Investigatable : public Component {
 public:
  static void Describe(Type<Investigatable>& type);

  /// These two let a director give the object another meaning within a scene.
  void SetClue(const std::string& newLocationId, const std::string& newClueId);
  void ResetSceneEvent(bool interactionStartsEvent, bool canTriggerMultipleTimes,
                       const std::string& newSceneEventTitle);

  /// Opens the info panel, or closes it if it is open.
  void InvestigatableClicked();
  void CloseInfoPanel();
  bool IsInfoPanelOpen() const { return bInfoTextOpen; }
  /// The world canvas of the description.
  const Ref<Object>& InfoPanel() const { return canvasRect; }
  /// Whether an open description lies over that part of the screen; a prompt there would hide its words.
  static bool AnyOpenDescriptionOverlaps(const Rect& screenRect);
  bool IsAvailable() const { return bAvailable; }

  void SetHighlightStatus(bool newStatus);
  bool GetHighlightStatus() const { return bHighlighted; }
  void HoveredOverCircle();
  void EnterInvestigationRange() { ++rangesAround_; }
  void LeaveInvestigationRange() { rangesAround_ = std::max(0, rangesAround_ - 1); }

  std::string locationId, clueId;
  bool bInteractionStartsSceneEvent = false;
  bool bCanTriggerSceneEventMultiple = false;
  std::string SceneEventID;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnUpdate() override;
  void OnDisabled() override;

  void BecomeAvailable();
  void BecomeUnavailable();
  void SpawnInvestigatableCircle();
  void OpenInfoPanel();
  void FadeInfoPanel(float alpha, float seconds);
  void Play(const Asset<AudioClip>& clip);

  Ref<InvestigatableZone> investigatableZone;
  /// The world canvas with the background and the text. It keeps its size on the screen at every zoom.
  Ref<Object> canvasRect;
  Ref<Image> infoPanelImage;
  Ref<LocalizedUiText> infoPanelText;
  Asset<Template> circleTemplate{"Investigatable Circle"};
  Asset<AudioClip> acAppear, acDisappear;

  Ref<SpriteRenderer> srInvestigatableSprite;
  Ref<Object> goInvestigatableCircle;
  bool bSceneEventTriggered = false;
  bool bInfoTextOpen = false;
  /// A range that is still closing may overlap with the next one.
  int rangesAround_ = 0;
  bool bAvailable = false;
  bool bHighlighted = false;
};

}  // namespace sorvane
