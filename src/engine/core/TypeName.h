// The names of types and enumeration values, taken from the compiler so that nobody writes them twice.
#pragma once

#include <string_view>

namespace engine {

namespace detail {
/// What the only template argument of a function is spelled as in its signature, without scopes.
constexpr std::string_view ArgumentOf(std::string_view signature) {
  signature.remove_suffix(1);
  signature.remove_prefix(signature.rfind("= ") + 2);
  const auto scope = signature.substr(0, signature.find('<')).rfind("::");
  return scope == std::string_view::npos ? signature : signature.substr(scope + 2);
}
}  // namespace detail

/// The name of a type without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return detail::ArgumentOf(__PRETTY_FUNCTION__);
}

/// The name of an enumeration value; empty for a number that has none.
template <auto Value>
constexpr std::string_view ValueName() {
  const auto name = detail::ArgumentOf(__PRETTY_FUNCTION__);
  return name.find(')') == std::string_view::npos ? name : std::string_view{};
}

}  // namespace engine
