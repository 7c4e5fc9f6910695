// The arguments of the picture language: arithmetic on numbers and colours, written without spaces.
#pragma once

#include <functional>
#include <string_view>

#include "pictures/Value.h"

namespace content::pictures {

/// What an expression can see while one picture is drawn.
struct Scope {
  const Palette& palette;
  Variables variables;
  uint32_t seed = 0;
  const Variables* shared = nullptr;  ///< Seen by the picture and all that it stamps.
  int draws = 0;

  /// The picture's next random number in [0, 1).
  double Random() { return Hash(++draws, 0, seed); }
};

using Expression = std::function<Value(Scope&)>;

/// Throws a PictureError for bad syntax; unknown names are found when the expression is evaluated.
Expression ParseExpression(std::string_view text);

}  // namespace content::pictures
