// A debug screen: fills the text component beside it with every inline icon, by its name and by its index.
#pragma once

#include "Game.h"

namespace sorvane {

class IconTest : public Component {
 public:
  static void Describe(Type<IconTest>& type) { type.Field("testStr", &IconTest::testStr); }

 private:
  static std::string SampleOfSpriteTags();
  void OnStarted() override;

  std::string testStr = SampleOfSpriteTags();
};

}  // namespace sorvane
