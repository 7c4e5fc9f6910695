/*
 * Builds the type-erased descriptions of booleans, strings, vectors, rectangles and colours. Each
 * Make returns a ValueType of plain function pointers, and ValueTypeOf calls it once and keeps the
 * result. Scalars convert to and from text as a whole, while tuples hand out the address of one
 * element at a time.
 */
#include "engine/core/ValueType.h"

namespace engine {
namespace {

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// The members must share one type, since their pointers go into an array to be picked by index.
// The index is not checked.
template <class T, class Element, Element T::*... Members>
ValueType TupleType(std::string_view name) {
  return {.kind = ValueType::Kind::Tuple,
          .name = name,
          .element = ValueTypeOf<Element>,
          .size = [](const void*) { return sizeof...(Members); },
          .at = [](void* value, std::size_t index) -> void* {
            return &(static_cast<T*>(value)->*std::array{Members...}[index]);
          }};
}

template <class Vector>
ValueType VectorType() {
  return {
      .kind = ValueType::Kind::Tuple,
      .name = "[x, y]",
      .element = ValueTypeOf<typename Vector::value_type>,
      .size = [](const void*) -> std::size_t { return 2; },
      .at = [](void* value, std::size_t i) -> void* { return &(*static_cast<Vector*>(value))[static_cast<int>(i)]; }};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits mean an opaque colour: #ff8000 becomes ff8000ff, so red is 1, green 128/255, blue 0
  // and alpha 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

ValueType ValueTraits<bool>::Make() {
  return ScalarType<bool, ParseBool, [](bool value) { return value ? "true" : "false"; }>();
}

ValueType ValueTraits<std::string>::Make() {
  return ScalarType<std::string, [](std::string_view text) { return std::string(text); }, std::identity{}>("text");
}

ValueType ValueTraits<Vec2>::Make() { return VectorType<Vec2>(); }

ValueType ValueTraits<Vec2i>::Make() { return VectorType<Vec2i>(); }

ValueType ValueTraits<Rect>::Make() {
  return TupleType<Rect, float, &Rect::x, &Rect::y, &Rect::width, &Rect::height>("[x, y, width, height]");
}

ValueType ValueTraits<Color>::Make() {
  auto type = TupleType<Color, float, &Color::r, &Color::g, &Color::b, &Color::a>("colour (#rrggbb or [r, g, b, a])");
  // Only the parser is taken. The printing function just fills the template and print stays null,
  // so a colour can be read from text but not printed.
  type.parse = ScalarType<Color, ParseColor, [](Color) { return ""; }>().parse;
  return type;
}

}  // namespace engine
