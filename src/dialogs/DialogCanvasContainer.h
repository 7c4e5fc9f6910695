// The parts of the scene's one dialogue box, which the starter of whoever talks drives.
#pragma once

#include "Game.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace sorvane {

struct LocalizedString;

class DialogCanvasContainer : public Component {
 public:
  static constexpr std::size_t kOptionCount = 3;

  static void Describe(Type<DialogCanvasContainer>& type);

  std::array<Ref<Button>, kOptionCount> Options() const { return {firstOption, secondOption, thirdOption}; }
  Ref<Text> OptionText(std::size_t option) const;
  /// The sign that a line is complete; its animator has the bools "done" and "choice".
  Ref<Animator> ReadyIcon() const;

  /// Slides the box in or out. Of two calls within a frame the later one holds.
  void SetBoxOpen(bool open);
  /// Open, or still to be seen while it slides out.
  bool IsBoxShown() const;
  /// Shows the button at once, and its text a moment later.
  Routine ShowOption(std::size_t option, LocalizedString answer);
  /// Enables or disables the three button components; a disabled one ignores clicks.
  void MakeOptionsBoxesInteractable(bool interactable);
  /// Hides the buttons and all that goes with them, ready for the next choice.
  void HideOptions();
  /// The same with a line in the log, for content to bind.
  void DeactivateButtonBox();

  /// Its animator has the triggers "appear" and "disappear".
  Ref<Object> box;
  Ref<Text> text;
  Ref<Object> optionBox;
  /// Each has an animator with the triggers "hover", "unhover" and "disappear".
  Ref<Button> firstOption, secondOption, thirdOption;
  /// Active while an answer can be given.
  Ref<Object> optionBoxBackground;
  Ref<Image> characterPortrait;

 private:
  bool open_ = false;
};

}  // namespace sorvane
