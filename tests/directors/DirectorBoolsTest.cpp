// The bools of a director that dialogue conditions read and story steps write by name.
#include "game-support/BundleTest.h"
#include "scenes/ISceneDirector.h"

namespace sorvane {
namespace {

using DirectorBools = BundleTest;

// Two names on one bool would change together, whichever of them a step sets.
TEST_F(DirectorBools, EachNameHasABoolOfItsOwn) {
  const auto directors = Instantiate("Scene Directors");
  for (const auto& director : directors->GetAllInChildren<ISceneDirector>()) {
    const Ref<Component> component = director.As<Component>();
    std::map<const bool*, std::string> names;
    for (const FieldInfo& field : component->GetType().fields) {
      const bool* value = field.In<bool>(component->Instance());
      if (!value) continue;
      const auto [first, isOwn] = names.emplace(value, field.name);
      EXPECT_TRUE(isOwn) << component->GetType().name << " shares " << field.name << " with " << first->second;
    }
  }
}

}  // namespace
}  // namespace sorvane
