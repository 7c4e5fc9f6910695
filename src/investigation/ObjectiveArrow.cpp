#include "investigation/ObjectiveArrow.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Shapes.h"
#include "input/InputScopes.h"
#include "utility/Tags.h"

namespace sorvane {

void ObjectiveArrow::Describe(Type<ObjectiveArrow>& type) { type.Field("arrowType", &ObjectiveArrow::arrowType); }

void ObjectiveArrow::OnCreated() {
  InputScopes::OnInputScopeChanged.Subscribe(this, [this](auto, auto, bool) { FollowPlayerControl(); });
}

void ObjectiveArrow::OnEnabled() {
  Get<Animator>()->SetBool(fmt::format("{}arrow", arrowType), true);
  FollowPlayerControl();
}

void ObjectiveArrow::FollowPlayerControl() {
  // While a scene, a conversation or the cell holds the player, the way is not the player's to take: the arrow goes
  // with the control, and comes back with it where it stood in its animation.
  if (const auto renderer = Get<SpriteRenderer>()) {
    renderer->SetEnabled(InputScopes::CurrentPlayerState() == InputState::Normal);
  }
}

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
