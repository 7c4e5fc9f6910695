/*
 * Gathers frames, either of people or of the pictures in one sheet, and lays them out as one
 * image. PeopleFrames and Choose pick what to show, Stack may merge it into a single frame, and
 * Arrange lights, captions, places and enlarges the result. A picture that cannot be drawn adds to
 * the errors and the others still appear.
 */
#include "pictures/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "pictures/Figure.h"

namespace content::pictures {
namespace {

constexpr int kLargestSide = 1600;
constexpr Rgba kBackdrop = {74, 84, 108, 255};

// A star counts only at the end: "walk*" fits "walk" and "walk.1". Anywhere else it is an ordinary
// character.
bool Matches(const std::string& name, std::string_view pattern) {
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

// Follows the order of the names asked for, so a picture that fits two patterns is shown twice.
// Names that fit nothing give an empty result; the fallback to all pictures is for a call without
// names.
std::vector<const Picture*> Choose(const std::vector<const Picture*>& pictures, const ContactSheetOptions& options) {
  std::vector<const Picture*> chosen;
  for (const std::string& pattern : options.names)
    std::ranges::copy_if(pictures, std::back_inserter(chosen),
                         [&](auto* picture) { return Matches(picture->Name(), pattern); });
  if (!options.names.empty()) return chosen;
  std::ranges::copy_if(pictures, std::back_inserter(chosen), &Picture::IsSprite);
  return chosen.empty() ? pictures : chosen;
}

/// "cast" is everybody standing, "portraits" their faces, and "people/NAME" one person's clips.
std::vector<Frame> PeopleFrames(const Library& library, const std::string& sheet, const ContactSheetOptions& options) {
  const auto wanted = [&](const std::string& name) {
    return options.names.empty() ||
           std::ranges::any_of(options.names, [&](auto& pattern) { return Matches(name, pattern); });
  };
  std::vector<Frame> frames;
  const auto add = [&](const std::vector<Frame>& more) {
    // Takes one frame per batch when only first frames are wanted. The test for an empty batch
    // keeps begin() + 1 within bounds.
    frames.insert(frames.end(), more.begin(), options.firstFrames && !more.empty() ? more.begin() + 1 : more.end());
  };
  for (const Picture* person : library.Declared("person")) {
    if (sheet == "people/" + person->Name()) {
      // One figure serves all clips of the person.
      Figure figure(library, person->Name());
      for (const Clip& clip : ReadClips(library))
        if (wanted(clip.name)) add(figure.Draw(clip));
    } else if (sheet == "portraits" && wanted(person->Name())) {
      add(Figure(library, person->Name()).Portraits());
    } else if (sheet == "cast" && wanted(person->Name())) {
      frames.push_back(Figure(library, person->Name()).Draw(ReadClips(library).at(0).poses.front()));
      // Arrange captions a frame by its name, so the name of the pose gives way to that of the
      // person.
      frames.back().name = person->Name();
    }
  }
  return frames;
}

// Lays the frames over each other with their pivots on one point, later ones on top. The canvas
// spans the farthest reach on each side: widths 10 and 8 with pivots at 2 and 5 reach 5 to the
// left and 8 to the right, so it is 13 wide, and the frames start at 3 and 0.
Frame Stack(const std::vector<Frame>& frames) {
  Point before, after;
  for (const Frame& frame : frames) {
    before = {std::max(before.x, frame.pivot.x), std::max(before.y, frame.pivot.y)};
    after = {std::max(after.x, frame.canvas.width - frame.pivot.x),
             std::max(after.y, frame.canvas.height - frame.pivot.y)};
  }
  Frame stack{"", Canvas(before.x + after.x, before.y + after.y), before};
  for (const Frame& frame : frames) {
    const Point corner{before.x - frame.pivot.x, before.y - frame.pivot.y};
    stack.canvas.Stamp(frame.canvas, corner.x, corner.y);
    for (Lamp lamp : frame.lamps) {
      // Lamps are placed relative to their own frame, so they must shift with it.
      lamp.at = {lamp.at.x + corner.x, lamp.at.y + corner.y};
      stack.lamps.push_back(lamp);
    }
  }
  return stack;
}

/// As the engine lights a scene: ambient plus lamps, multiplied over all that does not glow.
void Light(Image& image, const Frame& frame, const Palette& palette, std::array<double, 3> ambient) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Glowing pixels keep their full colour. For the others ambient 0.5 plus lamp light 0.25
      // turns 200 into 150, and the cap at 255 keeps strong light from wrapping round in the byte.
      if (frame.canvas.At(x, y).glows) continue;
      const std::array<double, 3> light = LightAt({x, y}, frame.lamps, palette);
      for (int i = 0; i < 3; ++i)
        image.At(x, y)[i] = static_cast<uint8_t>(std::min(255.0, image.At(x, y)[i] * (ambient[i] + light[i])));
    }
  }
}

Canvas Caption(const std::string& name, Pixel colour) {
  const Shape text = Shape::Text(0, 0, name, 1, false);
  Canvas canvas(text.width, text.height);
  Fill(canvas, text, Value(colour).Paint(), 0);
  return canvas;
}

// Works in passes: the first draws and measures all cells, the second breaks them into rows, and
// the last blends them once the size of the sheet is known. Cells and corners share their index.
Image Arrange(const std::vector<Frame>& frames, const Palette& palette, const ContactSheetOptions& options) {
  const int margin = options.bare ? 0 : 3, captionHeight = options.bare ? 0 : 7;
  std::vector<std::pair<Image, Image>> cells;
  double area = 0;
  int rowWidth = 1;
  for (const Frame& frame : frames) {
    // Of an animation only the first frame is captioned: "walk.0" shows as "walk" and "walk.1"
    // gets nothing. In a name without a dot rfind gives npos, and npos + 1 is 0, so its first
    // character is tested.
    const bool captioned =
        !options.bare && (frame.name.ends_with(".0") || !std::isdigit(frame.name[frame.name.rfind('.') + 1]));
    const std::string name =
        frame.name.substr(0, frame.name.ends_with(".0") ? frame.name.size() - 2 : frame.name.size());
    // The palette must have a ramp called "white", as the result of Find is used unchecked.
    auto& [image, caption] = cells.emplace_back(
        Image(frame.canvas, palette), Image(Caption(captioned ? name : "", *palette.Find("white3")), palette));
    if (options.ambient) Light(image, frame, palette, *options.ambient);
    const int width = std::max(image.width, caption.width) + 2 * margin;
    area += width * (image.height + captionHeight + margin);
    rowWidth = std::max(rowWidth, width);
  }
  // With a zoom of 4 rows are 400 wide, to fill 1600 when enlarged. Without one the sheet comes
  // out about twice as wide as high: an area of 20000 gives rows of 200. The widest cell is the
  // lower limit.
  rowWidth = std::max(rowWidth, options.zoom ? kLargestSide / options.zoom : static_cast<int>(std::sqrt(area * 2)));

  std::vector<Point> corners;
  // The size starts at 1 by 1, so that a sheet without frames is still an image and the division
  // at the end has no zero.
  Point pen{margin, margin}, size{1, 1};
  for (const auto& [image, caption] : cells) {
    const int width = std::max(image.width, caption.width) + margin;
    // A new row starts below the lowest cell so far. A cell always fits in a row of its own, since
    // rowWidth covers it with both margins.
    if (pen.x + width > rowWidth) pen = {margin, size.y};
    corners.push_back(pen);
    pen.x += width;
    size = {std::max(size.x, pen.x), std::max(size.y, pen.y + captionHeight + image.height + margin)};
  }
  Image sheet(size.x, size.y, kBackdrop);
  for (size_t i = 0; i < cells.size(); ++i) {
    sheet.Blend(cells[i].second, corners[i].x, corners[i].y);
    sheet.Blend(cells[i].first, corners[i].x, corners[i].y + captionHeight);
  }
  // The largest whole factor that keeps the longer side within 1600: a side of 300 is enlarged 5
  // times. Larger sheets stay at 1, and tiny ones stop at 8.
  return sheet.Enlarged(options.zoom ? options.zoom : std::clamp(kLargestSide / std::max(size.x, size.y), 1, 8));
}

}  // namespace

Image DrawContactSheet(const Library& library, const std::string& sheet, const ContactSheetOptions& options,
                       std::vector<PictureError>& errors) {
  std::vector<Frame> frames = PeopleFrames(library, sheet, options);
  if (library.sheets.contains(sheet)) {
    for (const Picture* picture : Choose(library.sheets.at(sheet), options)) {
      // Caught per picture, so that one mistake costs only its own picture.
      try {
        std::vector<Frame> drawn = DrawSprite(library, *picture).frames;
        frames.insert(frames.end(), drawn.begin(),
                      options.firstFrames || options.stacked ? drawn.begin() + 1 : drawn.end());
      } catch (const PictureError& error) {
        errors.push_back(error);
      }
    }
  }
  // Only noted as an error: the caller still gets an image.
  if (frames.empty())
    errors.emplace_back("nothing to show of '" + sheet + "'; give its path below the folder, without .pic");
  if (options.stacked) frames = {Stack(frames)};
  return Arrange(frames, library.palette, options);
}

}  // namespace content::pictures
