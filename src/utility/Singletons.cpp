/*
 * Destroys a newly created object whose id is already taken.
 */
#include "utility/Singletons.h"

namespace sorvane {

void SingletonObject::OnCreated() {
  const auto hasSameId = [this](const auto& other) { return other->EffectiveId() == EffectiveId(); };
  // The count includes this object itself, so 1 means the id is unique.
  if (std::ranges::count_if(FindAll<SingletonObject>(Search::IncludeInactive), hasSameId) > 1) object.DestroyNow();
}

}  // namespace sorvane
