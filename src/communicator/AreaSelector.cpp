/*
 * Sets three marker objects from one comparison each, so exactly one is switched on by every call
 * and no earlier selection has to be remembered.
 */
#include "communicator/AreaSelector.h"

namespace sorvane {

void AreaSelector::Describe(Type<AreaSelector>& type) {
  type.Field("menuAreaSelected", &AreaSelector::menuAreaSelected);
  type.Field("listAreaSelected", &AreaSelector::listAreaSelected);
  type.Field("contentAreaSelected", &AreaSelector::contentAreaSelected);
}

void AreaSelector::setSelectedArea(Area area) {
  menuAreaSelected->SetActive(area == Area::menu);
  listAreaSelected->SetActive(area == Area::list);
  contentAreaSelected->SetActive(area == Area::content);
}

}  // namespace sorvane
