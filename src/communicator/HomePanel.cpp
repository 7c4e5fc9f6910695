/*
 * Shows figures from the savegame on the home page. openHomePanel copies them once per call, so a
 * later change to the savegame appears when it is called again. DisplayFluctuatingPulse works
 * apart from that: while it is enabled, a routine rewrites the text on its own object at an
 * interval.
 */
#include "communicator/HomePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameCell.h"

namespace sorvane {
namespace {

constexpr float kMetresPerStep = 0.8f;
constexpr int kMaxPulseDeviation = 3;

}  // namespace

void HomePanel::Describe(Type<HomePanel>& type) {
  type.Field("objectiveTexts", &HomePanel::objectiveTexts);
  type.Field("numberOfNewMessages", &HomePanel::numberOfNewMessages);
  type.Field("numberOfMissedNews", &HomePanel::numberOfMissedNews);
  type.Field("numberOfNewCases", &HomePanel::numberOfNewCases);
  type.Field("numberOfSteps", &HomePanel::numberOfSteps);
  type.Field("numberOfDistance", &HomePanel::numberOfDistance);
  type.Field("numberOfPulse", &HomePanel::numberOfPulse);
  type.Field("numberOfCigarettesTotal", &HomePanel::numberOfCigarettesTotal);
  type.Field("cigarettePanel", &HomePanel::cigarettePanel);
  type.Field("cigaretteStatus", &HomePanel::cigaretteStatus);
  type.Field("cigarettes", &HomePanel::cigarettes);
}

void HomePanel::openHomePanel() {
  const GameCell& cell = *GameCell::Current();
  numberOfNewMessages->text = std::to_string(cell.Emails.GetNumberOfUnreadEmails());
  numberOfMissedNews->text = std::to_string(cell.News.GetNumberOfUnreadNews());
  numberOfNewCases->text = std::to_string(cell.Cases.GetNumberOfUnreadCases());
  numberOfSteps->text = std::to_string(cell.numberOfFootsteps);
  // Seven significant digits hide the rounding noise of the float, and trailing zeros are dropped:
  // 1234 steps give "987.2 m".
  numberOfDistance->text = fmt::format("{:.7g} m", static_cast<float>(cell.numberOfFootsteps) * kMetresPerStep);
  numberOfPulse->text = std::to_string(cell.heartRate);
  cigarettePanel->SetActive(!hideCigarettes);
  numberOfCigarettesTotal->text = std::to_string(cell.numberOfSmokedCigarettes);
  setCigarettesSymbol(cell.numberOfAvailableCigarettes);
  setCurrentToDo(cell.currentObjectives.empty() ? std::vector<std::string>{"ui.cell.objectives.no-objective"}
                                                : cell.currentObjectives);
}

void HomePanel::setCigarettesSymbol(int available) {
  // A negative count leaves the sprite as it is; it has to be caught before the conversion to an
  // unsigned type makes it huge. With five sprites, 2 left picks index 2, and 7 left picks index
  // 4, the last.
  if (available >= 0) cigaretteStatus->sprite = cigarettes.at(std::min<std::size_t>(available, cigarettes.size() - 1));
}

void HomePanel::setCurrentToDo(const std::vector<std::string>& objectives) {
  // Goes by rows, not objectives: with three rows and two objectives, the third row is hidden, and
  // objectives beyond the last row are not shown.
  for (std::size_t i = 0; i < objectiveTexts.size(); ++i) {
    objectiveTexts[i]->object.Parent()->SetActive(i < objectives.size());
    if (i < objectives.size()) objectiveTexts[i]->UpdateText(objectives[i]);
  }
}

void DisplayFluctuatingPulse::Describe(Type<DisplayFluctuatingPulse>& type) {
  type.Field("updateInterval", &DisplayFluctuatingPulse::updateInterval);
}

Routine DisplayFluctuatingPulse::Fluctuate() {
  // The routine ends once there is no current savegame, and starts again when the component is
  // next enabled.
  for (int deviation = 0; GameCell::Current();) {
    // Each step builds on the last deviation, so the pulse wanders instead of jumping. A stored
    // rate of 70 shows as 67 to 73, and the stored rate itself is not changed.
    deviation = std::clamp(deviation + Random::Range(-1, 2), -kMaxPulseDeviation, kMaxPulseDeviation);
    Get<Text>()->text = std::to_string(GameCell::Current()->heartRate + deviation);
    co_await Seconds(updateInterval);
  }
}

}  // namespace sorvane
