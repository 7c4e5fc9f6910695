/*
 * Turns the text of a call into a type, a method and an argument, and finds the component that
 * receives it. Parse checks type and method up front, while the search of the world waits until a
 * target is asked for, and its result is kept in target_.
 */
#include "engine/core/Callback.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::optional<Callback> Callback::Parse(std::string_view text) {
  Callback callback;
  callback.text_ = text;
  // The argument is cut off first, so that dots and colons inside it do not count as separators:
  // "Door:Lever.Pull(a.b)" leaves "Door:Lever.Pull", which splits into object "Door", type "Lever"
  // and method "Pull".
  if (const auto open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
    callback.argument_ = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
    callback.objectName_ = text.substr(0, colon);
    text.remove_prefix(colon + 1);
  }
  const auto dot = text.find('.');
  const auto* entry = TypeRegistry::Global().Find(text.substr(0, dot));
  // Has to come before dot + 1 is used, which would wrap to 0 without a dot.
  if (!entry || dot == std::string_view::npos) return std::nullopt;
  callback.type_ = entry->type;
  callback.method_ = text.substr(dot + 1);
  if (!callback.type_->FindMethod(callback.method_)) return std::nullopt;
  return callback;
}

Ref<Component> Callback::Target() const {
  if (target_ || !type_) return target_;
  for (const auto& candidate : FindAll<Component>(Search::IncludeInactive)) {
    if (!candidate->GetType().IsA(*type_)) continue;
    if (!objectName_.empty() && candidate->object.Name() != objectName_) continue;
    // Without an anchor the first match stays. With one, only a strictly smaller distance replaces
    // it, so a tie goes to the earlier candidate.
    if (!target_ || (anchor_ && TreeDistance(*anchor_, candidate->object) < TreeDistance(*anchor_, target_->object))) {
      target_ = candidate;
    }
  }
  return target_;
}

void Callback::operator()() const {
  if (!type_) return;
  if (const auto target = Target()) {
    target->Invoke(method_, argument_);
  } else {
    Log::Error("Nothing here answers the call {}", text_);
  }
}

ValueType ValueTraits<Callback>::Make() {
  auto type = ScalarType<Callback, Callback::Parse, [](const Callback& callback) { return callback.Text(); }>(
      "call of a described method, as in Type.Method(argument)");
  type.kind = ValueType::Kind::Callback;
  type.bind = [](void* value, Object& object) {
    static_cast<Callback*>(value)->Anchor(object);
    return true;
  };
  return type;
}

}  // namespace engine
