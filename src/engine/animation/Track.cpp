/*
 * Binds a property name and its texts to a function of time. BindTrack finds the object or
 * component, a helper picks the value's type, and Keyed parses the keys and builds the function
 * that looks up and writes the value. What cannot be resolved while binding is thrown as
 * std::invalid_argument, which the clip logs before going on without that track.
 */
#include "engine/animation/Track.h"

#include "engine/core/Component.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

using Keys = std::map<float, std::string>;

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument(fmt::format("there is no {} '{}'", what, text));
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  if (!ValueTypeOf<T>().parse(&value, text)) Reject(ValueTypeOf<T>().name, text);
  return value;
}

/// One number stands for both.
template <>
Vec2 Parse(std::string_view text) {
  // "2" has a single part that is both front and back, giving (2, 2); "1 2" gives (1, 2).
  const auto parts = Split(text, ' ');
  return {Parse<float>(parts.front()), Parse<float>(parts.back())};
}

/// Calls `set(target, value)` for as long as the target lives.
template <class T, class Target, class Setter>
Track Keyed(Target& target, const Keys& texts, Setter set) {
  // The texts are parsed once, while binding, so that playback only looks values up. There must be
  // at least one key.
  std::map<float, T> keys;
  for (const auto& [time, text] : texts) keys.emplace(time, Parse<T>(text));
  return [keys, set, alive = Ref<Target>(target)](float time) {
    if (!alive) return;
    const auto next = keys.upper_bound(time);
    // Before the first key both iterators point to it, so its value holds; after the last key, the
    // last value does.
    const auto last = next == keys.begin() ? next : std::prev(next);
    // Numbers blend: with 0 at time 0 and 10 at time 1, time 0.25 gives 2.5. Bools and strings
    // keep the last key's value until the next.
    if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, std::string>) {
      if (next != last && next != keys.end()) {
        set(*alive, Lerp(last->second, next->second, (time - last->first) / (next->first - last->first)));
        return;
      }
    }
    set(*alive, last->second);
  };
}

Track BindToObject(Object& object, std::string_view name, const Keys& keys) {
  if (name == "x" || name == "y") {
    return Keyed<float>(object, keys, [axis = name == "x" ? 0 : 1](Object& target, float value) {
      // The position is read afresh each time, so that tracks for x and y do not overwrite each
      // other.
      Vec2 position = target.LocalPosition();
      position[axis] = value;
      target.SetLocalPosition(position);
    });
  }
  if (name == "scale") return Keyed<Vec2>(object, keys, std::mem_fn(&Object::SetLocalScale));
  if (name == "rotation") return Keyed<float>(object, keys, std::mem_fn(&Object::SetLocalRotation));
  if (name == "active") return Keyed<bool>(object, keys, std::mem_fn(&Object::SetActive));
  Reject("property", name);
}

// The pointer leads into the component, and is used only after Keyed has found the component
// alive.
template <class T>
Track Writing(Component& component, T* field, const Keys& keys) {
  return Keyed<T>(component, keys, [field](Component&, T value) { *field = value; });
}

Track BindToComponent(Component& component, std::string_view name, const Keys& keys) {
  if (name == "enabled") return Keyed<bool>(component, keys, std::mem_fn(&Component::SetEnabled));
  // Types that can blend are tried first; whatever is left is written as text and changes in
  // steps.
  if (auto* field = component.FindField<float>(name)) return Writing(component, field, keys);
  if (auto* field = component.FindField<Vec2>(name)) return Writing(component, field, keys);
  if (auto* field = component.FindField<Color>(name)) return Writing(component, field, keys);
  if (auto* color = component.FindField<Color>("color"); color && name == "alpha") {
    return Writing(component, &color->a, keys);
  }

  const FieldInfo* field = component.GetType().FindField(name);
  if (!field || !field->type->parse) Reject("field", name);
  return Keyed<std::string>(component, keys, [field](Component& target, const std::string& text) {
    void* value = field->locate(target.Instance());
    // Skips the parse while the field already has this value, as the track runs on every Show.
    if (field->type->print && field->type->print(value) == text) return;
    if (!field->type->parse(value, text)) Reject(field->type->name, text);
  });
}

}  // namespace

// "lid:x" is the x of the child "lid"; "Type.field" belongs to the first component of that type.
// The child is cut off first, so a dot in its name does no harm.
Track BindTrack(Object& root, std::string_view property, const Keys& keys) {
  if (keys.empty()) Reject("key for", property);
  Ref<Object> object = root;
  if (const auto colon = property.rfind(':'); colon != std::string_view::npos) {
    object = root.FindChild(property.substr(0, colon));
    if (!object) Reject("child", property.substr(0, colon));
    property.remove_prefix(colon + 1);
  }

  const auto dot = property.find('.');
  if (dot == std::string_view::npos) return BindToObject(*object, property, keys);
  for (Component* component : object->Components()) {
    if (component->GetType().name == property.substr(0, dot)) {
      return BindToComponent(*component, property.substr(dot + 1), keys);
    }
  }
  Reject("component", property.substr(0, dot));
}

}  // namespace engine
