// On a scroll view: eases the list along so that the selected entry stays in sight.
#pragma once

#include "Game.h"

namespace sorvane {

class ScrollToSelected : public Component {
 public:
  static void Describe(Type<ScrollToSelected>& type);

  float scrollSpeed = 10;

 private:
  void OnUpdate() override;

  Ref<Object> lastSelected_;
  bool following_ = false;
};

}  // namespace sorvane
