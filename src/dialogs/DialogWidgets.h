// The small components of the dialogue box: its sounds, its time-out bar, and the highlight of its answers.
#pragma once

#include "Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Listeners.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace sorvane {

/// Plays on the source beside it, so each sound cuts off the last.
class DialogUIAudio : public Component {
 public:
  static void Describe(Type<DialogUIAudio>& type);

  void PlayDialogStartSound() { Play(acDialogUIOpen); }
  void PlayDialogEndSound() { Play(acDialogUIClose); }
  void PlayChoiceToggleSound() { Play(acDialogChoiceToggle); }
  void PlayChoiceSelectSound() { Play(acDialogChoiceSelect); }

 private:
  void Play(const Asset<AudioClip>& clip);

  Asset<AudioClip> acDialogUIOpen, acDialogUIClose, acDialogChoiceToggle, acDialogChoiceSelect;
};

class Timebar : public Component {
 public:
  static void Describe(Type<Timebar>& type);

  /// Filled by the share of the time that is left.
  Ref<Image> bar;
};

/// Remembers which answer was highlighted last.
class OptionBoxBackground : public Component {
 public:
  static void Describe(Type<OptionBoxBackground>& type);

  void SetSelectedOption(Ref<Object> option) { currentlySelectedOption = std::move(option); }
  /// Selects that answer again, or else the first.
  void FocusOnOptionBox();
  std::string GetNameOfCurrentlySelectedOption() const;

 private:
  Ref<Object> currentlySelectedOption;
  Ref<Button> firstOption;
};

/// On each answer's button: highlights it while it has the selection, which the pointer brings along.
class DialogOptionSelector : public Component, public SelectionListener, public HoverListener {
 public:
  static void Describe(Type<DialogOptionSelector>& type);

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerEnter() override;

 private:
  void SetHovered(bool hovered);

  Ref<OptionBoxBackground> optionBoxBackground;
};

/// For debugging: content may bind these to log the selection.
class DialogButtonNavigation : public Component {
 public:
  static void Describe(Type<DialogButtonNavigation>& type);

  void selectInfo();
  void deselectInfo();
};

}  // namespace sorvane
