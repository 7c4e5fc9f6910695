// A type describes its fields and callable methods once, in `static void Describe(Type<T>&)`. The scene loader, the
// XML reader and writer, access by name and the content check all work from that description.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/ValueType.h"

namespace engine {

class Component;
class Routine;

struct FieldInfo {
  enum class XmlForm { Element, Attribute, Text, Repeated, Ignored };

  std::string name;
  const ValueType* type = nullptr;
  /// The field's address within an instance of the described type.
  std::function<void*(void* instance)> locate;

  XmlForm xmlForm = XmlForm::Element;
  /// The element name of a list's items, inside the element that wraps them.
  std::string xmlItemName;

  /// The field within the instance if it is a V, else null.
  template <class V>
  V* In(void* instance) const {
    return type == &ValueTypeOf<V>() ? static_cast<V*>(locate(instance)) : nullptr;
  }

  FieldInfo& XmlAttribute() { return In(XmlForm::Attribute); }
  /// The text of the record's own element.
  FieldInfo& XmlText() { return In(XmlForm::Text); }
  /// A list without a wrapper: every item is an element of the field's name.
  FieldInfo& XmlRepeated() { return In(XmlForm::Repeated); }
  FieldInfo& XmlIgnored() { return In(XmlForm::Ignored); }
  FieldInfo& XmlItems(std::string_view itemName) {
    xmlItemName = itemName;
    return *this;
  }

 private:
  FieldInfo& In(XmlForm form) {
    xmlForm = form;
    return *this;
  }
};

struct MethodInfo {
  std::string name;
  /// Null for a method without a parameter.
  const ValueType* parameter = nullptr;
  std::function<void(void* instance, std::string_view argument)> call;
};

class TypeInfo {
 public:
  std::string_view name;
  /// The root element's name when an instance is a whole XML document.
  std::string xmlRoot;
  /// Inherited ones included, in the order of their description.
  std::deque<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<const TypeInfo*> bases;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  /// Whether this is `other` or is described as deriving from it.
  bool IsA(const TypeInfo& other) const;

  void Inherit(const TypeInfo& base, void* (*toBase)(void*));
};

template <class T>
const TypeInfo& TypeOf();

/// What `Describe` writes into. A derived type that adds nothing needs no `Describe` of its own.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes over the base's fields and methods.
  template <class B>
  void Base() {
    info_.Inherit(TypeOf<B>(), [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
  }

  void XmlRoot(std::string_view name) { info_.xmlRoot = name; }

  template <class V, class Holder>
  FieldInfo& Field(std::string_view name, V Holder::* member) {
    FieldInfo& field = info_.fields.emplace_back();
    field.name = name;
    field.type = &ValueTypeOf<V>();
    field.locate = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
    return field;
  }

  /// Lets buttons and animation clips call the method, which takes nothing or one scalar. A routine is started.
  template <class Result, class Holder, class... Parameter>
    requires(sizeof...(Parameter) <= 1)
  void Method(std::string_view name, Result (Holder::*method)(Parameter...)) {
    MethodInfo& info = info_.methods.emplace_back();
    info.name = name;
    ((info.parameter = &ValueTypeOf<Stored<Parameter>>()), ...);
    info.call = [method](void* instance, [[maybe_unused]] std::string_view argument) {
      T& self = *static_cast<T*>(instance);
      if constexpr (std::is_same_v<Result, Routine>) {
        self.StartRoutine((self.*method)(Parsed<Stored<Parameter>>(argument)...));
      } else {
        (self.*method)(Parsed<Stored<Parameter>>(argument)...);
      }
    };
  }

 private:
  template <class P>
  using Stored = std::conditional_t<std::is_same_v<P, std::string_view>, std::string, std::remove_cvref_t<P>>;

  template <class V>
  static V Parsed(std::string_view text) {
    V value{};
    if (!ValueTypeOf<V>().parse(&value, text)) throw std::invalid_argument(fmt::format("Bad argument '{}'", text));
    return value;
  }

  TypeInfo& info_;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace detail {
template <class T, class Describer>
void Describe(Type<T> type, void (*describe)(Type<Describer>&)) {
  if constexpr (std::is_same_v<T, Describer>) {
    describe(type);
  } else {
    type.template Base<Describer>();
  }
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo described;
    described.name = TypeName<T>();
    if constexpr (Described<T>) detail::Describe(Type<T>(described), &T::Describe);
    return described;
  }();
  return info;
}

template <Described T>
struct ValueTraits<T> {
  static ValueType Make() { return {.kind = ValueType::Kind::Record, .name = TypeName<T>(), .record = TypeOf<T>}; }
};

}  // namespace engine
