// A full-screen overlay of logo and text whose one button, once it has faded in, leads to the main menu.
#pragma once

#include "Game.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace sorvane {

class IntroOutro : public Component {
 public:
  static void Describe(Type<IntroOutro>& type);

  Ref<Text> tIntroText, tText2, tText3, tLinkText;
  Ref<Button> button;
  Ref<Text> buttonText;
  Ref<Image> logo;

  void Show();
  void Hide();
  void fadeInText();
  /// Ends by deactivating the object.
  void fadeOutText();
  void clickedStart();

 private:
  void OnCreated() override;
  void OnUpdate() override;
  /// All but the button.
  std::array<Ref<Graphic>, 6> Graphics() const;
  Routine RevealButton();
  Routine FadeOut();

  Ref<Object> pausePanel;
};

}  // namespace sorvane
