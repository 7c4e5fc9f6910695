// Marks which of the communicator's three columns has the focus.
#pragma once

#include "Game.h"

namespace sorvane {

class AreaSelector : public Component {
 public:
  enum class Area { menu, list, content };

  static void Describe(Type<AreaSelector>& type);
  void setSelectedArea(Area area);

 private:
  Ref<Object> menuAreaSelected, listAreaSelected, contentAreaSelected;
};

}  // namespace sorvane
