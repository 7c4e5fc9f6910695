#include "investigation/ObjectiveArrow.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Shapes.h"
#include "utility/Tags.h"

namespace sorvane {

void ObjectiveArrow::Describe(Type<ObjectiveArrow>& type) { type.Field("arrowType", &ObjectiveArrow::arrowType); }

void ObjectiveArrow::OnEnabled() { Get<Animator>()->SetBool(fmt::format("{}arrow", arrowType), true); }

void ObjectiveArrow::ShowArrow() {
  Get<Animator>()->SetBool("appear", true);
  bVisible = true;
}

void ObjectiveArrow::OnTriggerEnter(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  Get<Animator>()->SetBool(bVisible ? "disappear" : "appear", true);
  if (!bVisible) Get<BoxCollider>()->SetEnabled(false);
  bVisible = !bVisible;
}

}  // namespace sorvane
