#include "investigation/ObjectiveManager.h"

#include "communicator/CellIcon.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameCell.h"

namespace sorvane {
namespace {

constexpr std::size_t kMaxObjectives = 3;

}  // namespace

void ObjectiveManager::Describe(Type<ObjectiveManager>& type) {
  type.Field("animationPanel", &ObjectiveManager::animationPanel);
  type.Field("tObjectiveText", &ObjectiveManager::tObjectiveText);
  type.Field("cellIcon", &ObjectiveManager::cellIcon);
}

void ObjectiveManager::SetLocalizedObjective(const std::string& strRefId) {
  GameCell::Current()->strRefCurrentObjective = strRefId;
  GameCell::Current()->currentObjectives = {strRefId};
  SetObjective(strRefId);
}

void ObjectiveManager::AddObjective(const std::string& strRefId, bool displayObjectiveInHud) {
  std::vector<std::string>& objectives = GameCell::Current()->currentObjectives;
  if (objectives.size() >= kMaxObjectives) return Log::Error("Too many ongoing objectives!");
  objectives.push_back(strRefId);
  if (displayObjectiveInHud) {
    SetObjective(strRefId);
  } else if (!firstUnannounced) {
    firstUnannounced = strRefId;
  }
}

void ObjectiveManager::ObjectiveCompleted(const std::string& strRefId) {
  std::vector<std::string>& objectives = GameCell::Current()->currentObjectives;
  if (const auto first = std::ranges::find(objectives, strRefId); first != objectives.end()) objectives.erase(first);
}

void ObjectiveManager::ShowDefaultObjectivesAddedMessage() {
  const std::vector<std::string>& objectives = GameCell::Current()->currentObjectives;
  // A banner that names what to do says more than one that only says there is something; the first open objective
  // stands in when the new ones were added by another scene.
  if (const std::optional<std::string> first = std::exchange(firstUnannounced, std::nullopt);
      first && std::ranges::find(objectives, *first) != objectives.end()) {
    SetObjective(*first);
  } else if (!objectives.empty()) {
    SetObjective(objectives.front());
  } else {
    SetObjective("objective.new-objectives");
  }
}

void ObjectiveManager::RemoveAllObjectives() { GameCell::Current()->currentObjectives.clear(); }

void ObjectiveManager::SetObjective(const std::string& strRefId) {
  firstUnannounced.reset();
  tObjectiveText->UpdateText(strRefId);
  // Off first, so that a banner which is still showing starts over and the new text gets its full time.
  animationPanel->SetActive(false);
  animationPanel->SetActive(true);
  cellIcon->QueueAnimation("objective");
}

}  // namespace sorvane
