// The communicator's icon in the heads-up display. It plays one notification at a time and queues the rest.
#pragma once

#include <deque>

#include "Game.h"
#include "cameras/FadeVisibilityBase.h"

namespace sorvane {

class CellIcon : public Component {
 public:
  static inline Event<> OnAnimationStarted;
  /// With whether another notification follows.
  static inline Event<bool> OnAnimationStopped;

  static void Describe(Type<CellIcon>& type);

  /// "objective", "case", "clues", "messages", "news", "cigarettes" or "ringing".
  void QueueAnimation(const std::string& animationParameter);
  void Btn_OnClick();

  // Called by the notification clips.
  void AnimationEventCallback_OnAnimationFinished();
  void ResetAnimationBoolean(const std::string& nameOfBool);
  void PlayHUDCaseAddedSFX();
  void PlayHUDCigsAddedSFX();
  void PlayHUDMessageAddedSFX();
  void PlayHUDNewsAddedSfX();
  void PlayHUDNotificationEndSFX();
  void PlayHUDNotificationStartSFX();
  void PlayHUDObjectiveAddedSFX();

 private:
  void OnEnabled() override;
  void SetAnimationParameter(const std::string& name);

  /// The first is the one that plays.
  std::deque<std::string> queuedAnimations;
};

/// Shows the icon exactly while notifications play.
class CellIconVisibility : public FadeVisibilityBase {
  void OnCreated() override;
  void OnStarted() override { HideIfAllowed(); }
  void ShowIfAllowed();
  void HideIfAllowed();

  bool animationRunning = false;
  bool visible = false;
};

}  // namespace sorvane
