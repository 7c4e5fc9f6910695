// A method call written in content, for buttons and the like: "Type.Method" or "Type.Method(argument)" calls the
// nearest component of that type; "Object name:Type.Method" the one on the nearest object of that name.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Callback {
 public:
  /// Nothing unless the type is registered and describes that method.
  static std::optional<Callback> Parse(std::string_view text);

  /// Sets the object from which "nearest" is measured.
  void Anchor(Object& object) { anchor_ = object; }
  /// The component that a call would reach now; inactive ones count.
  Ref<Component> Target() const;

  explicit operator bool() const { return type_ != nullptr; }
  /// Does nothing if unset; logs an error if there is no target.
  void operator()() const;

  const std::string& Text() const { return text_; }

 private:
  std::string text_, objectName_, method_, argument_;
  const TypeInfo* type_ = nullptr;
  Ref<Object> anchor_;
  mutable Ref<Component> target_;
};

template <>
struct ValueTraits<Callback> {
  static ValueType Make();
};

}  // namespace engine
