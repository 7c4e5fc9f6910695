#include "ui/WSPrompt.h"

#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "investigation/Investigatable.h"
#include "ui/PromptIcon.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kAlphaStep = 0.05f;
constexpr float kShownAlpha = 0.8f;

Ref<WSPrompt> Named(std::string_view objectName) {
  const auto object = FindObject(objectName);
  return object ? object->Get<WSPrompt>() : nullptr;
}

}  // namespace

void WSPrompt::Describe(Type<WSPrompt>& type) {
  type.Field("animationTrigger", &WSPrompt::animationTrigger);
  type.Field("prompt", &WSPrompt::prompt);
  type.Field("action", &WSPrompt::action);
  type.Field("plate", &WSPrompt::plate);
  type.Field("promptAnim", &WSPrompt::promptAnim);
  type.Field("actionAnim", &WSPrompt::actionAnim);
  type.Field("holoCharSprite", &WSPrompt::holoCharSprite);
  type.Field("target", &WSPrompt::target);
  type.Field("lesson", &WSPrompt::lesson);
}

void WSPrompt::Show(std::string_view objectName) {
  if (const auto found = Named(objectName)) found->ShowPrompt();
}

void WSPrompt::Hide(std::string_view objectName) {
  if (const auto found = Named(objectName)) found->HidePrompt();
}

void WSPrompt::OnCreated() {
  holoCharAnim = object.FindChild("HoloChar")->Get<Animator>();
  holoCharSprite->SetEnabled(false);
}

void WSPrompt::StandWithinReach() {
  const auto reach = target ? target->Get<Collider>() : nullptr;
  const auto player = FindObjectWithTag(Tags::Player);
  const auto body = player ? player->Get<Collider>() : nullptr;
  if (!reach || !body) return;
  // A player who stands beneath either end of the figure still touches the reach with his body, by a pixel.
  constexpr float kClearance = 1.f / 16;
  const Rect area = reach->Bounds();
  const float margin = holoCharSprite->Bounds().width / 2 - body->Bounds().width / 2 + kClearance;
  const float x = Position().x;
  const float low = area.Min().x + margin, high = area.Max().x - margin;
  const float placed = low > high ? area.Min().x + area.width / 2 : std::clamp(x, low, high);
  if (placed != x) object.SetPosition({placed, Position().y});
}

void WSPrompt::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) HidePrompt();
}

void WSPrompt::ShowPrompt() {
  if (!leaving) wanted = true;
}

void WSPrompt::HidePrompt() {
  if (!std::exchange(leaving, true)) StartRoutine(Leave());
}

Routine WSPrompt::Leave() {
  co_await Seconds(1);
  gone = true;
}

bool WSPrompt::IsInTheWay() const {
  if (InputScopes::CurrentPlayerState() != InputState::Normal) return true;
  const auto player = FindObjectWithTag(Tags::Player);
  // One that taught a move, and whose lesson is done, gives way to the prompt over the player's head, which says what
  // to do next: the two would stand stacked for the second that it lingers. One about a thing in reach stays to be
  // read.
  if (leaving && !target) {
    const auto icon = player ? player->Get<PromptIcon>() : nullptr;
    if (icon && icon->BVisible) return true;
  }
  // Where the key would use something else within reach, the hint about this thing would promise what it does not do.
  if (target) {
    const auto controller = player ? player->Get<PlayerController>() : nullptr;
    const auto inReach = controller ? controller->CurrentInteractable() : nullptr;
    if (inReach && !inReach->IsWithin(*target) && !target->IsWithin(*inReach)) return true;
  }
  return Investigatable::AnyOpenDescriptionOverlaps(ScreenRectOf(plate ? plate->object : prompt->object));
}

bool WSPrompt::IsLearnt() const {
  if (lesson != "run") return false;
  const auto player = FindObjectWithTag(Tags::Player);
  const auto controller = player ? player->Get<PlayerController>() : nullptr;
  return controller && controller->character &&
         std::abs(controller->MovementSpeed()) == controller->character->runningSpeed;
}

void WSPrompt::OnLateUpdate() {
  StandWithinReach();
  // Once the player does what it teaches, the lesson is done: it goes at once, without the wait that walking into it
  // allows for reading.
  if (wanted && !gone && IsLearnt()) leaving = gone = true;
  const bool inTheWay = IsInTheWay();
  if (inTheWay) alpha = 0;
  // Told to go while out of sight, it does not come back afterwards to teach what has just been done.
  if (inTheWay && leaving) gone = true;
  if (wanted && !gone && !inTheWay) {
    alpha = std::min(alpha + kAlphaStep, kShownAlpha);
  } else {
    alpha = std::max(alpha - kAlphaStep, 0.f);
  }
  // The hologram acts only while the words are fully there.
  const bool shown = alpha >= kShownAlpha;
  if (shown != animated) {
    SetAnimated(shown);
    if (shown) holoCharAnim->SetTrigger(animationTrigger);
  }
  SetOpacity(alpha);
  // One that was never shown goes without flashing up.
  if (gone && alpha == 0) object.Destroy();
}

void WSPrompt::SetOpacity(float value) {
  prompt->color.a = action->color.a = value;
  if (plate) plate->color.a = value;
  holoCharSprite->color.a = value;
}

void WSPrompt::SetAnimated(bool value) {
  animated = value;
  for (const auto& animator : {promptAnim, actionAnim, holoCharAnim}) {
    if (animator) animator->SetEnabled(value);
  }
  holoCharSprite->SetEnabled(value);
}

}  // namespace sorvane
