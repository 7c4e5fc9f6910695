// What a reader, writer or checker needs to know of a field's C++ type, with the type itself erased.
// Specialise ValueTraits to teach them all a new one.
#pragma once

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class TypeInfo;

/// Which operations are set depends on the kind.
struct ValueType {
  enum class Kind {
    Scalar,     ///< parse, print
    Tuple,      ///< element, size, at; a fixed number of elements. A colour has parse too.
    List,       ///< element, size, at, resize
    Optional,   ///< a list of at most one element
    Map,        ///< element, size, at, resize (to 0 only), keyAt, insert
    Record,     ///< record
    Reference,  ///< bind
    Asset,      ///< parse, print, exists; record and emplace too if it can be written in place
    Callback,   ///< parse, print, bind (to the object it is written on)
  };

  Kind kind = Kind::Scalar;
  std::string_view name;

  /// False, and the value untouched, if the text means nothing for this type. Independent of the locale.
  bool (*parse)(void* value, std::string_view text) = nullptr;
  std::string (*print)(const void* value) = nullptr;
  /// The texts that an enumeration accepts.
  std::vector<std::string_view> (*choices)() = nullptr;

  const ValueType& (*element)() = nullptr;
  std::size_t (*size)(const void* value) = nullptr;
  void* (*at)(void* value, std::size_t index) = nullptr;
  void (*resize)(void* value, std::size_t size) = nullptr;
  std::string (*keyAt)(const void* value, std::size_t index) = nullptr;
  /// The element under that key, new if need be; null for a key that means nothing.
  void* (*insert)(void* value, std::string_view key) = nullptr;

  const TypeInfo& (*record)() = nullptr;
  /// False if the object has nothing of the wanted type.
  bool (*bind)(void* value, Object& object) = nullptr;
  bool (*exists)(std::string_view name) = nullptr;
  void* (*emplace)(void* value) = nullptr;
};

template <class T>
struct ValueTraits;

/// One instance a type, so the address tells types apart.
template <class T>
const ValueType& ValueTypeOf() {
  static const ValueType type = ValueTraits<T>::Make();
  return type;
}

/// A scalar from `std::optional<T> Parse(std::string_view)` and `std::string Print(const T&)`.
template <class T, auto Parse, auto Print>
ValueType ScalarType(std::string_view name = TypeName<T>()) {
  return {.name = name,
          .parse =
              [](void* value, std::string_view text) {
                std::optional<T> parsed = Parse(text);
                if (parsed) *static_cast<T*>(value) = std::move(*parsed);
                return parsed.has_value();
              },
          .print = [](const void* value) -> std::string { return Print(*static_cast<const T*>(value)); }};
}

/// The number that the whole text spells.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

template <class T>
  requires std::is_arithmetic_v<T>
struct ValueTraits<T> {
  static ValueType Make() {
    return ScalarType<T, ParseNumber<T>, [](T number) { return fmt::to_string(number); }>();
  }
};

template <>
struct ValueTraits<bool> {
  static ValueType Make();
};
template <>
struct ValueTraits<std::string> {
  static ValueType Make();
};
template <>
struct ValueTraits<Vec2> {
  static ValueType Make();
};
template <>
struct ValueTraits<Vec2i> {
  static ValueType Make();
};
template <>
struct ValueTraits<Rect> {
  static ValueType Make();
};
template <>
struct ValueTraits<Color> {
  static ValueType Make();
};

template <Enumeration E>
struct ValueTraits<E> {
  static ValueType Make() {
    ValueType type = ScalarType<E, EnumFromName<E>, EnumName<E>>();
    type.choices = [] {
      std::vector<std::string_view> names;
      for (const auto& entry : EnumEntries<E>()) names.push_back(entry.name);
      return names;
    };
    return type;
  }
};

template <class T, std::size_t N>
struct ValueTraits<std::array<T, N>> {
  static ValueType Make() {
    return {.kind = ValueType::Kind::Tuple,
            .name = "list",
            .element = ValueTypeOf<T>,
            .size = [](const void*) { return N; },
            .at = [](void* value, std::size_t i) -> void* { return &(*static_cast<std::array<T, N>*>(value))[i]; }};
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  using List = std::vector<T>;
  static ValueType Make() {
    return {.kind = ValueType::Kind::List,
            .name = "list",
            .element = ValueTypeOf<T>,
            .size = [](const void* value) { return static_cast<const List*>(value)->size(); },
            .at = [](void* value, std::size_t i) -> void* { return &(*static_cast<List*>(value))[i]; },
            .resize = [](void* value, std::size_t size) { static_cast<List*>(value)->resize(size); }};
  }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  using Optional = std::optional<T>;
  static ValueType Make() {
    return {.kind = ValueType::Kind::Optional,
            .name = "optional",
            .element = ValueTypeOf<T>,
            .size = [](const void* value) -> std::size_t { return static_cast<const Optional*>(value)->has_value(); },
            .at = [](void* value, std::size_t) -> void* { return &**static_cast<Optional*>(value); },
            .resize =
                [](void* value, std::size_t size) {
                  auto& optional = *static_cast<Optional*>(value);
                  if (size == 0) {
                    optional.reset();
                  } else if (!optional) {
                    optional = T{};
                  }
                }};
  }
};

template <class Key, class T, class Less>
struct ValueTraits<std::map<Key, T, Less>> {
  using Map = std::map<Key, T, Less>;
  static ValueType Make() {
    return {.kind = ValueType::Kind::Map,
            .name = "map",
            .element = ValueTypeOf<T>,
            .size = [](const void* value) { return static_cast<const Map*>(value)->size(); },
            .at = [](void* value, std::size_t i) -> void* {
              return &std::next(static_cast<Map*>(value)->begin(), i)->second;
            },
            .resize = [](void* value, std::size_t) { static_cast<Map*>(value)->clear(); },
            .keyAt =
                [](const void* value, std::size_t i) {
                  return ValueTypeOf<Key>().print(&std::next(static_cast<const Map*>(value)->begin(), i)->first);
                },
            .insert = [](void* value, std::string_view text) -> void* {
              Key key{};
              return ValueTypeOf<Key>().parse(&key, text) ? &(*static_cast<Map*>(value))[key] : nullptr;
            }};
  }
};

}  // namespace engine
