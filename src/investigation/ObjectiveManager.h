// What the player is to do next: up to three string ids in the savegame, and the banner that announces them.
#pragma once

#include "Game.h"

namespace sorvane {

class CellIcon;
class LocalizedUiText;

class ObjectiveManager : public Component {
 public:
  static void Describe(Type<ObjectiveManager>& type);

  /// Replaces all objectives by this one, and shows it.
  void SetLocalizedObjective(const std::string& strRefId);
  void AddObjective(const std::string& strRefId, bool displayObjectiveInHud);
  void ObjectiveCompleted(const std::string& strRefId);
  void RemoveAllObjectives();
  /// For after several objectives have been added without showing them: the banner shows the first of them, and the
  /// cell holds the rest.
  void ShowDefaultObjectivesAddedMessage();

 private:
  void SetObjective(const std::string& strRefId);

  /// The first objective added without being shown since the banner last showed one.
  std::optional<std::string> firstUnannounced;

  /// Its animation hides it again.
  Ref<Object> animationPanel;
  Ref<LocalizedUiText> tObjectiveText;
  Ref<CellIcon> cellIcon;
};

}  // namespace sorvane
