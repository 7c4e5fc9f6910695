// Pictures side by side with their names, for the artist to judge.
#pragma once

#include "pictures/Image.h"
#include "pictures/Library.h"

namespace content::pictures {

struct ContactSheetOptions {
  std::vector<std::string> names;
  int zoom = 0;
  std::optional<std::array<double, 3>> ambient;
  bool stacked = false;
  bool firstFrames = false;
  bool bare = false;
};

/// Shows the sheet's `pic`s, or its `def`s when they are named or it has nothing else. Those with mistakes are left
/// out.
Image DrawContactSheet(const Library& library, const std::string& sheet, const ContactSheetOptions& options,
                       std::vector<PictureError>& errors);

}  // namespace content::pictures
