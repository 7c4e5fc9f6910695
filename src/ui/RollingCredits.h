// The layout of the end credits, which their director fills and fades page by page.
#pragma once

#include "engine/graphics/Sprite.h"
#include "ui/Credits.h"

namespace sorvane {

class RollingCredits : public CreditsFader {
 public:
  /// A place for one text. Content names its object; the label and its localization are on that.
  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<Text> Label() const;
    Ref<LocalizedUiText> Localized() const;

    Ref<Object> go;
  };

  static void Describe(Type<RollingCredits>& type);

  void FadeInRollingCreditsText(const Ref<Text>& label);
  void FadeOutRollingCreditsText(const Ref<Text>& label);
  void FadeInRollingCreditsImage(const Ref<Image>& image);
  void FadeOutRollingCreditsImage(const Ref<Image>& image);
  void BackToMenu();

  Slot category, lowerCategory, leftTitle, leftColumn, bottomLeftTitle, bottomLeftColumn, rightTitle, rightColumn,
      bottomRightTitle, bottomRightColumn, centralTitle, centralColumn;
  Ref<Image> categoryLogo, leftLogo, rightLogo;
  Asset<Sprite> OrleskLogo, QuorvelLogo, HalvexLogo, SupporterLogoA, SupporterLogoB;
  Ref<Button> backToMenuButton;

 private:
  static constexpr float kStep = 0.0125f;

  void OnCreated() override;
  void OnUpdate() override;
};

}  // namespace sorvane
