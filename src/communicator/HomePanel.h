// The communicator's home page: objectives, unread counts, steps, pulse and cigarettes.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;

class HomePanel : public Component {
 public:
  static void Describe(Type<HomePanel>& type);

  /// Fills the page from the savegame.
  void openHomePanel();

  bool hideCigarettes = false;

 private:
  void setCigarettesSymbol(int available);
  void setCurrentToDo(const std::vector<std::string>& objectives);

  /// Each hides with its parent, the row, while it has nothing to show.
  std::vector<Ref<LocalizedUiText>> objectiveTexts;
  Ref<Text> numberOfNewMessages, numberOfMissedNews, numberOfNewCases;
  Ref<Text> numberOfSteps, numberOfDistance, numberOfPulse, numberOfCigarettesTotal;
  Ref<Object> cigarettePanel;
  Ref<Image> cigaretteStatus;
  /// The pack, by how many are left; the last also stands for more.
  std::vector<Asset<Sprite>> cigarettes;
};

/// Lets the text on its object drift around the stored heart rate.
class DisplayFluctuatingPulse : public Component {
 public:
  static void Describe(Type<DisplayFluctuatingPulse>& type);

 private:
  void OnEnabled() override { StartRoutine(Fluctuate()); }
  void OnDisabled() override { StopAllRoutines(); }
  Routine Fluctuate();

  float updateInterval = 2;
};

}  // namespace sorvane
