/*
 * Plays notifications one after another from a queue whose front entry is the one on show.
 * QueueAnimation appends a name, SetAnimationParameter raises the animator flag of that name, and
 * the callback at the clip's end lowers it, drops the entry and starts the next. Two static events
 * report each start and stop, and CellIconVisibility fades the icon in and out by them.
 */
#include "communicator/CellIcon.h"

#include "audio/AudioManager.h"
#include "communicator/CellUIManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "input/InputScopes.h"

namespace sorvane {
namespace {

// Takes a pointer to a member of the library, so the sound itself is looked up only when it is to
// be played.
void Play(Asset<AudioAsset> SfxLibrary::* sound) {
  const auto audio = Find<AudioManager>();
  audio->PlaySfx(audio->Sfx().*sound);
}

}  // namespace

void CellIcon::Describe(Type<CellIcon>& type) {
  type.Method("Btn_OnClick", &CellIcon::Btn_OnClick);
  type.Method("AnimationEventCallback_OnAnimationFinished", &CellIcon::AnimationEventCallback_OnAnimationFinished);
  type.Method("ResetAnimationBoolean", &CellIcon::ResetAnimationBoolean);
  type.Method("PlayHUDCaseAddedSFX", &CellIcon::PlayHUDCaseAddedSFX);
  type.Method("PlayHUDCigsAddedSFX", &CellIcon::PlayHUDCigsAddedSFX);
  type.Method("PlayHUDMessageAddedSFX", &CellIcon::PlayHUDMessageAddedSFX);
  type.Method("PlayHUDNewsAddedSfX", &CellIcon::PlayHUDNewsAddedSfX);
  type.Method("PlayHUDNotificationEndSFX", &CellIcon::PlayHUDNotificationEndSFX);
  type.Method("PlayHUDNotificationStartSFX", &CellIcon::PlayHUDNotificationStartSFX);
  type.Method("PlayHUDObjectiveAddedSFX", &CellIcon::PlayHUDObjectiveAddedSFX);
}

void CellIcon::OnEnabled() {
  // Being hidden resets the animator, and the queue would wait for ever for the end of the clip that was cut off.
  if (!queuedAnimations.empty()) SetAnimationParameter(queuedAnimations.front());
}

void CellIcon::QueueAnimation(const std::string& animationParameter) {
  queuedAnimations.push_back(animationParameter);
  // A size of 1 after the push means that nothing was playing. With "news" playing, "clues" makes
  // the size 2 and waits for the callback; on a disabled icon the first entry waits for OnEnabled.
  if (queuedAnimations.size() == 1 && IsActiveAndEnabled()) SetAnimationParameter(animationParameter);
}

void CellIcon::SetAnimationParameter(const std::string& name) {
  Get<Animator>()->SetTrigger("startNotification");
  Get<Animator>()->SetBool(name, true);
  OnAnimationStarted();
}

void CellIcon::AnimationEventCallback_OnAnimationFinished() {
  if (queuedAnimations.empty()) return;
  ResetAnimationBoolean(queuedAnimations.front());
  // Sent before the pop, so the count still includes the clip that has ended: 2 entries give true
  // and the icon stays, 1 gives false and it may fade.
  OnAnimationStopped(queuedAnimations.size() > 1);
  queuedAnimations.pop_front();
  if (!queuedAnimations.empty()) SetAnimationParameter(queuedAnimations.front());
}

void CellIcon::ResetAnimationBoolean(const std::string& nameOfBool) { Get<Animator>()->SetBool(nameOfBool, false); }

void CellIcon::Btn_OnClick() {
  // The icon also shows during calls and cutscenes, when the player's hands are not free.
  const auto scope = InputScopes::ActiveScope();
  // With no active scope the click does nothing. The comparison relies on the order of the scopes'
  // values, so a scope added before Sitting would let the click through.
  if (scope && scope <= InputScope::Sitting) Find<CellUIManager>()->StartCell();
}

void CellIcon::PlayHUDCaseAddedSFX() { Play(&SfxLibrary::sfx_hud_cell_case_added); }
void CellIcon::PlayHUDCigsAddedSFX() { Play(&SfxLibrary::sfx_hud_cell_cigs_added); }
void CellIcon::PlayHUDMessageAddedSFX() { Play(&SfxLibrary::sfx_hud_cell_message_received); }
void CellIcon::PlayHUDNewsAddedSfX() { Play(&SfxLibrary::sfx_hud_cell_news_added); }
void CellIcon::PlayHUDNotificationEndSFX() { Play(&SfxLibrary::sfx_hud_cell_notification_end); }
void CellIcon::PlayHUDNotificationStartSFX() { Play(&SfxLibrary::sfx_hud_cell_notification_start); }
void CellIcon::PlayHUDObjectiveAddedSFX() { Play(&SfxLibrary::sfx_hud_cell_objective_added); }

void CellIconVisibility::OnCreated() {
  // The image's alpha gives the first state, so an icon that begins visible is hidden by OnStarted
  // unless a notification is running by then.
  visible = imageToFade->color.a > 0;
  CellIcon::OnAnimationStarted.Subscribe(this, [this] {
    animationRunning = true;
    ShowIfAllowed();
  });
  CellIcon::OnAnimationStopped.Subscribe(this, [this](bool moreInQueue) {
    animationRunning = moreInQueue;
    HideIfAllowed();
  });
}

void CellIconVisibility::ShowIfAllowed() {
  // When a queue moves on, each new clip reports a start; an icon that is already visible is not
  // faded in again.
  if (visible || !animationRunning) return;
  Show();
  visible = true;
}

void CellIconVisibility::HideIfAllowed() {
  if (!visible || animationRunning) return;
  Hide();
  visible = false;
}

}  // namespace sorvane
