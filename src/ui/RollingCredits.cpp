/*
 * Holds the places for the texts and logos of the end credits and offers calls that fade one label
 * or image by a single step. The pages do not advance from here: the caller decides what is shown
 * and how often a fade is called. Meanwhile the back button is kept selected, and the pause button
 * leaves the credits too.
 */
#include "ui/RollingCredits.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "localization/LocalizedUiText.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {

// Looked up on the slot's object at each call, so go has to be set by content first.
Ref<Text> RollingCredits::Slot::Label() const { return go->Get<Text>(); }

Ref<LocalizedUiText> RollingCredits::Slot::Localized() const { return go->Get<LocalizedUiText>(); }

void RollingCredits::Slot::Describe(Type<Slot>& type) { type.Field("go", &Slot::go); }

void RollingCredits::Describe(Type<RollingCredits>& type) {
  type.Field("category", &RollingCredits::category);
  type.Field("lowerCategory", &RollingCredits::lowerCategory);
  type.Field("leftTitle", &RollingCredits::leftTitle);
  type.Field("leftColumn", &RollingCredits::leftColumn);
  type.Field("bottomLeftTitle", &RollingCredits::bottomLeftTitle);
  type.Field("bottomLeftColumn", &RollingCredits::bottomLeftColumn);
  type.Field("rightTitle", &RollingCredits::rightTitle);
  type.Field("rightColumn", &RollingCredits::rightColumn);
  type.Field("bottomRightTitle", &RollingCredits::bottomRightTitle);
  type.Field("bottomRightColumn", &RollingCredits::bottomRightColumn);
  type.Field("centralTitle", &RollingCredits::centralTitle);
  type.Field("centralColumn", &RollingCredits::centralColumn);
  type.Field("categoryLogo", &RollingCredits::categoryLogo);
  type.Field("leftLogo", &RollingCredits::leftLogo);
  type.Field("rightLogo", &RollingCredits::rightLogo);
  type.Field("OrleskLogo", &RollingCredits::OrleskLogo);
  type.Field("QuorvelLogo", &RollingCredits::QuorvelLogo);
  type.Field("HalvexLogo", &RollingCredits::HalvexLogo);
  type.Field("SupporterLogoA", &RollingCredits::SupporterLogoA);
  type.Field("SupporterLogoB", &RollingCredits::SupporterLogoB);
  type.Field("backToMenuButton", &RollingCredits::backToMenuButton);
  type.Method("BackToMenu", &RollingCredits::BackToMenu);
}

void RollingCredits::OnCreated() {
  GameInput::togglepauseButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { BackToMenu(); });
}

// Repeated each frame, so the selection returns even after a click elsewhere has taken it away.
void RollingCredits::OnUpdate() { backToMenuButton->Select(); }

// The step is fixed per call and not scaled by the frame time here. 80 calls of 0.0125 add up to
// 1, which takes about 1.3 seconds at one call a frame and 60 frames a second.
void RollingCredits::FadeInRollingCreditsText(const Ref<Text>& label) { Fade(label, kStep); }
void RollingCredits::FadeOutRollingCreditsText(const Ref<Text>& label) { Fade(label, -kStep); }
void RollingCredits::FadeInRollingCreditsImage(const Ref<Image>& image) { Fade(image, kStep); }
void RollingCredits::FadeOutRollingCreditsImage(const Ref<Image>& image) { Fade(image, -kStep); }

// Only sends the event; the change of scene is up to whatever answers that name.
void RollingCredits::BackToMenu() { DispatchSceneEvent("load-main-menu"); }

}  // namespace sorvane
