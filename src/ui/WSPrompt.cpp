#include "ui/WSPrompt.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

void WSPrompt::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) HidePrompt();
}

void WSPrompt::ShowPrompt() {
  if (!leaving && prompt->color.a == 0) StartRoutine(FadeIn());
}

void WSPrompt::HidePrompt() {
  if (!std::exchange(leaving, true)) StartRoutine(FadeOutAndGo());
}

void WSPrompt::SetOpacity(float alpha) {
  prompt->color.a = action->color.a = alpha;
  if (plate) plate->color.a = alpha;
}

void WSPrompt::SetAnimated(bool animated) {
  for (const auto& animator : {promptAnim, actionAnim, holoCharAnim}) {
    if (animator) animator->SetEnabled(animated);
  }
  holoCharSprite->SetEnabled(animated);
}

Routine WSPrompt::FadeIn() {
  for (float alpha = 0; alpha < kShownAlpha;) {
    SetOpacity(alpha += kAlphaStep);
    co_await NextFrame();
  }
  SetAnimated(true);
  holoCharAnim->SetTrigger(animationTrigger);
}

Routine WSPrompt::FadeOutAndGo() {
  co_await Seconds(1);
  SetAnimated(false);
  // From where it is: one that was never shown must not flash up in order to fade.
  for (float alpha = std::min(prompt->color.a, kShownAlpha - kAlphaStep); alpha > 0; alpha -= kAlphaStep) {
    SetOpacity(holoCharSprite->color.a = alpha);
    co_await NextFrame();
  }
  object.Destroy();
}

}  // namespace sorvane
