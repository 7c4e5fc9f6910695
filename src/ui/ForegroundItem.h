// The close-up view: a picture of something the player examines, or one of its prepared panels.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;

/// The view's child that is named like the picture's frame, if it has one.
Ref<Object> PanelNamedAfter(const Asset<Sprite>& picture, const Object& view);

class ForegroundItem : public Component {
 public:
  static void Describe(Type<ForegroundItem>& type);

  /// A child named like the picture's frame shows with it.
  void ShowItemInForeground(int imageIndex, const std::string& textID = {});
  /// Shows the child of that index instead of a picture.
  void ShowForegroundPanel(int numberOfPanel);
  void HideItem();
  void SpawnButtonPanel() { buttonPanel->SetActive(true); }
  void OnUpdateConfirmationProgress(float progress);

  Ref<Button> firstSelected;
  /// The event fires at the first closing only.
  bool bStartSceneEventWhenClosing = false;
  std::string strClosingSceneEvent;

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Open(Ref<Object> panel);
  Ref<Image> ImageToShow() const;

  Ref<Object> buttonPanel;
  std::vector<Asset<Sprite>> arSprites;
  Ref<LocalizedUiText> textField;
  Ref<Image> fillAmountImage;

  Ref<Object> textPanelToShow;
  bool bShowPanel = false;
  bool bAlreadyTriggeredSceneEvent = false;
  bool isOpen = false;
};

}  // namespace sorvane
