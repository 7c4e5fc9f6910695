// The words of a line that the layout has placed, without the space or line feed that ends it.
#pragma once

#include <string>
#include <string_view>

namespace sorvane {

inline std::u32string_view LineWords(const std::u32string& characters, std::size_t begin, std::size_t end) {
  std::u32string_view words = std::u32string_view(characters).substr(begin, end - begin);
  while (!words.empty() && (words.back() == U' ' || words.back() == U'\n')) words.remove_suffix(1);
  return words;
}

}  // namespace sorvane
