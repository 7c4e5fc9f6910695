/*
 * Takes an object from unavailable to available to open. Each frame it checks its surrounding
 * ranges, its zone and, on the way in, the investigation mode. Becoming available spawns a circle
 * and enters the object in the controller's list, and becoming unavailable undoes both. A click
 * opens the panel, may fire the scene event and then records the clue. The highlight flag lives
 * here, but the controller reads it to find the selected target.
 */
#include "investigation/Investigatable.h"

#include "audio/ManagedAudioSource.h"
#include "communicator/CluesPanel.h"
#include "effects/Outlines.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "investigation/InvestigationController.h"
#include "localization/IdUtil.h"
#include "localization/LocalizedUiText.h"
#include "scenes/SceneEventDispatcher.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kFlashesPerSecond = 0.8f;
constexpr Color kFlashColor{0.6f, 1, 0.95f, 0.4f};

}  // namespace

// Only the player counts, so other colliders that pass through leave the zone's state alone.
void InvestigatableZone::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) bZoneActive = true;
}

void InvestigatableZone::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::Player)) bZoneActive = false;
}

void Investigatable::Describe(Type<Investigatable>& type) {
  type.Field("locationId", &Investigatable::locationId);
  type.Field("clueId", &Investigatable::clueId);
  type.Field("bInteractionStartsSceneEvent", &Investigatable::bInteractionStartsSceneEvent);
  type.Field("bCanTriggerSceneEventMultiple", &Investigatable::bCanTriggerSceneEventMultiple);
  type.Field("SceneEventID", &Investigatable::SceneEventID);
  type.Field("investigatableZone", &Investigatable::investigatableZone);
  type.Field("canvasRect", &Investigatable::canvasRect);
  type.Field("infoPanelImage", &Investigatable::infoPanelImage);
  type.Field("infoPanelText", &Investigatable::infoPanelText);
  type.Field("circleTemplate", &Investigatable::circleTemplate);
  type.Field("acAppear", &Investigatable::acAppear);
  type.Field("acDisappear", &Investigatable::acDisappear);
}

void Investigatable::OnCreated() {
  if (!Get<ManagedAudioSource>()) {
    Log::Warning("GO with AudioSource does not have a ManagedAudioSource component: {}", object.Name());
  }
  // The sprite is optional: without one the object works but doesn't flash, so each use tests for
  // null.
  srInvestigatableSprite = object.GetInParents<SpriteRenderer>();
}

void Investigatable::OnEnabled() {
  // A fade of zero seconds hides the panel at once, so it doesn't start out visible when the
  // object is enabled.
  FadeInfoPanel(0, 0);
  const Vec2 size = SizeOf(infoPanelText->object);
  Log::Info("width: {}", size.x);
  Log::Info("heigth: {}", size.y);
}

void Investigatable::OnStarted() {
  // Applies the ids from content, so the text and the outline match them from the start. The
  // parameters refer to the very fields they are assigned to, which leaves the strings unchanged.
  SetClue(locationId, clueId);
  if (!investigatableZone) Log::Error("You must assign an Investigatable Zone to: {}", object.Name());
  if (locationId.empty()) Log::Error("You must assign a location ID to: {}", object.Name());
  if (clueId.empty()) Log::Error("You must assign a clue ID to: {}", object.Name());
}

void Investigatable::OnUpdate() {
  // The mode matters only for becoming available. An object that is already available stays so
  // until the last range has left it or the player leaves the zone. Without a zone it never
  // becomes available.
  if (rangesAround_ == 0 || !investigatableZone || !investigatableZone->bZoneActive) {
    if (bAvailable) BecomeUnavailable();
  } else if (!bAvailable && InvestigationController::Instance()->IsInvestigationModeActive) {
    BecomeAvailable();
  }
  if (bAvailable && srInvestigatableSprite) {
    // The absolute sine peaks once per half wave, so 0.8 flashes per second gives one every 1.25
    // seconds. The alpha swings between 0 and 0.4.
    const float flash = std::abs(std::sin(Time::Now() * kFlashesPerSecond * kPi));
    srInvestigatableSprite->highlight = kFlashColor.WithAlpha(kFlashColor.a * flash);
  }
}

// The controller may be gone before this object, and BecomeUnavailable can't do without it.
void Investigatable::OnDisabled() {
  // Otherwise an object that the story takes away would stay a target.
  if (bAvailable && InvestigationController::Instance()) BecomeUnavailable();
}

// The outline goes back to the look of a new clue, even if the old one was used. The scene event
// is left as it was; ResetSceneEvent changes that.
void Investigatable::SetClue(const std::string& newLocationId, const std::string& newClueId) {
  locationId = newLocationId;
  clueId = newClueId;
  infoPanelText->UpdateText(IdUtil::ClueLocationClueText(locationId, clueId));
  Get<Outlines>()->SetHighlightOutlineColor(Outlines::HighlightOutlineColor::NewInvestigatable);
}

// Clearing the triggered flag lets the new event fire even if an earlier one already has and
// repeats are not allowed.
void Investigatable::ResetSceneEvent(bool interactionStartsEvent, bool canTriggerMultipleTimes,
                                     const std::string& newSceneEventTitle) {
  SceneEventID = newSceneEventTitle;
  bSceneEventTriggered = false;
  bInteractionStartsSceneEvent = interactionStartsEvent;
  bCanTriggerSceneEventMultiple = canTriggerMultipleTimes;
}

void Investigatable::BecomeAvailable() {
  // The circle has to exist before the controller hears of the object: the first in the list is
  // highlighted at once, and the circle's animator has to receive that.
  SpawnInvestigatableCircle();
  bAvailable = true;
  InvestigationController::Instance()->AddAvailableInvestigatable(*this);
  Play(acAppear);
}

void Investigatable::BecomeUnavailable() {
  bAvailable = false;
  // Runs while the circle is still attached, so that the loss of the highlight reaches its
  // animator too.
  InvestigationController::Instance()->RemoveAvailableInvestigatable(*this);
  if (srInvestigatableSprite) srInvestigatableSprite->highlight = kClear;
  if (const auto circle = std::exchange(goInvestigatableCircle, {})) {
    // The circle outlives the link while it plays its closing animation, and in that time it must
    // not lead to this object. An inactive circle can't play it and is destroyed right away.
    circle->Get<InvestigatableCircle>()->MyInvestigatable = {};
    circle->Get<Animator>()->SetBool("close", true);
    if (!circle->IsActive()) circle->Destroy();
  }
  if (bInfoTextOpen) CloseInfoPanel();
  // When the call comes from OnDisabled, the object goes without the sound.
  if (IsActiveAndEnabled()) Play(acDisappear);
}

void Investigatable::SpawnInvestigatableCircle() {
  goInvestigatableCircle = Instantiate(circleTemplate, {.parent = &object, .position = Position()});
  goInvestigatableCircle->Get<InvestigatableCircle>()->MyInvestigatable = this;
}

void Investigatable::InvestigatableClicked() {
  const auto controller = InvestigationController::Instance();
  if (!controller->IsInvestigationModeActive) return;
  if (bInfoTextOpen) {
    CloseInfoPanel();
    std::erase(controller->OpenInvestigatables, this);
    Log::Info("Investigatable is already open prints");
    return;
  }
  controller->UnHighlightAllInvestigatables();
  SetHighlightStatus(true);
  // Closing the others empties the controller's list before this one is added, so that a click
  // leaves one open entry.
  controller->CloseAllOpenInvestigatables();

  OpenInfoPanel();
  controller->OpenInvestigatables.emplace_back(this);

  // The event comes first: its step may still change which clue this is.
  if (bInteractionStartsSceneEvent && !SceneEventID.empty() &&
      (bCanTriggerSceneEventMultiple || !bSceneEventTriggered)) {
    DispatchSceneEvent(SceneEventID);
    bSceneEventTriggered = true;
  }
  // The panel is searched for among inactive objects too, so a clue is recorded even while the
  // panel is hidden.
  Find<CluesPanel>(Search::IncludeInactive)->addNewClue(locationId, clueId);
  Get<Outlines>()->SetHighlightOutlineColor(Outlines::HighlightOutlineColor::UsedInvestigatable);
  Log::Info("Color should change");
}

void Investigatable::OpenInfoPanel() {
  canvasRect->SetActive(true);
  Log::Info("ONE");
  FadeInfoPanel(1, kPanelFadeSeconds);
  bInfoTextOpen = true;
  Log::Info("two");
  Get<Outlines>()->ToggleInteractableInvestigatableOutlines(true);
  Log::Info("THREE");
}

void Investigatable::CloseInfoPanel() {
  FadeInfoPanel(0, kPanelFadeSeconds);
  canvasRect->SetActive(false);
  Get<Outlines>()->ToggleInteractableInvestigatableOutlines(false);
  bInfoTextOpen = false;
}

// Changes this object alone, so callers that move the highlight have to clear the old one first.
// The flag is kept even when there is no circle to show it.
void Investigatable::SetHighlightStatus(bool newStatus) {
  bHighlighted = newStatus;
  if (goInvestigatableCircle) goInvestigatableCircle->Get<Animator>()->SetBool("highlight", newStatus);
}

void Investigatable::HoveredOverCircle() {
  // A pointer that rests on the circle of the highlighted object changes nothing, so the highlight
  // isn't cleared and set again.
  if (!bAvailable || bHighlighted) return;
  InvestigationController::Instance()->UnHighlightAllInvestigatables();
  SetHighlightStatus(true);
}

void Investigatable::FadeInfoPanel(float alpha, float seconds) {
  infoPanelImage->CrossFadeAlpha(alpha, seconds);
  infoPanelText->Get<Text>()->CrossFadeAlpha(alpha, seconds);
}

void Investigatable::Play(const Asset<AudioClip>& clip) {
  const auto source = Get<AudioSource>();
  source->clip = clip;
  source->Play();
}

// Searches all investigatables rather than the controller's list. The screen rectangle is worked
// out only for open panels, and the search stops at the first overlap.
bool Investigatable::AnyOpenDescriptionOverlaps(const Rect& screenRect) {
  return std::ranges::any_of(FindAll<Investigatable>(), [&](const Ref<Investigatable>& clue) {
    return clue->IsInfoPanelOpen() && ScreenRectOf(*clue->InfoPanel()).Overlaps(screenRect);
  });
}

}  // namespace sorvane
