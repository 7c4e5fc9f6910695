/*
 * Reads the JSON of a sprite sheet once and serves single sprites and whole sheets from it. Sprite
 * and SpriteSheet both load through FindSheet, which keeps each parsed sheet, or a null for a
 * broken one, in the world's ReadSheets. Callers get copies of the sprites, so what they hold does
 * not depend on the kept sheet.
 */
#include "engine/graphics/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string FileOf(std::string_view sheet) { return fmt::format("sprites/{}.json", sheet); }

/// A sheet's file, read once for all of its sprites.
struct SheetFile {
  static bool Exists(std::string_view name) { return Content::Current().Exists(FileOf(name)); }
  static std::shared_ptr<const SheetFile> Load(std::string_view name);

  std::map<std::string, Sprite, std::less<>> sprites;
};

// Gives null if the file cannot be read. Malformed JSON or a frame without "rect" throws instead,
// and fails the whole sheet rather than that one frame; FindSheet catches it.
std::shared_ptr<const SheetFile> SheetFile::Load(std::string_view name) {
  const auto text = Content::Current().Read(FileOf(name));
  if (!text) return nullptr;
  const auto json = nlohmann::json::parse(*text);
  auto file = std::make_shared<SheetFile>();
  for (const auto& [frameName, frame] : json.at("frames").items()) {
    const auto [x, y, width, height] = frame.at("rect").get<std::array<float, 4>>();
    const auto [pivotX, pivotY] = frame.value("pivot", std::array{width / 2, height / 2});
    const auto [left, top, right, bottom] = frame.value("border", std::array<float, 4>{});
    std::vector<Rect> words;
    for (const auto& each : frame.value("words", std::vector<std::array<float, 4>>{}))
      words.push_back({each[0], each[1], each[2], each[3]});
    file->sprites[frameName] = {.texture = Asset<Texture>(std::string(name)),
                                .rect = {x, y, width, height},
                                .pivot = {pivotX, pivotY},
                                .border = {left, top, right, bottom},
                                .words = std::move(words),
                                .pixelsPerUnit = json.value("pixelsPerUnit", kDefaultPixelsPerUnit)};
  }
  return file;
}

/// The sheets read so far. They are small, the sprites drawn from them are copies, and most serve many scenes: a scene
/// switch would otherwise read them all again.
struct ReadSheets {
  std::map<std::string, std::shared_ptr<const SheetFile>, std::less<>> files;
};

// The pointer stays good for as long as the world's ReadSheets does, as nothing here removes an
// entry. A sheet without a file is not remembered, and is looked for again at the next call.
const SheetFile* FindSheet(std::string_view name) {
  auto& read = PerWorld<ReadSheets>().files;
  if (const auto found = read.find(name); found != read.end()) return found->second.get();
  if (!SheetFile::Exists(name)) return nullptr;
  std::shared_ptr<const SheetFile> file;
  try {
    file = SheetFile::Load(name);
  } catch (const std::exception& error) {
    // Logged once: the broken sheet is remembered as such.
    Log::Error("Cannot load the sprite sheet '{}': {}", name, error.what());
  }
  return read.emplace(name, std::move(file)).first->second.get();
}

const Sprite* FindSprite(std::string_view name) {
  // The last slash divides, since a sheet's name may hold slashes itself: "ui/icons/ok" is the
  // frame "ok" of the sheet "ui/icons".
  const auto slash = name.rfind('/');
  const SheetFile* sheet = slash == std::string_view::npos ? nullptr : FindSheet(name.substr(0, slash));
  if (!sheet) return nullptr;
  const auto found = sheet->sprites.find(name.substr(slash + 1));
  return found == sheet->sprites.end() ? nullptr : &found->second;
}

}  // namespace

bool Sprite::Exists(std::string_view name) { return FindSprite(name) != nullptr; }

std::shared_ptr<const Sprite> Sprite::Load(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  return sprite ? std::make_shared<Sprite>(*sprite) : nullptr;
}

// Turns y from down to up: a frame of 16 by 32 with its pivot at (8, 32) and 16 pixels per unit
// spans (-0.5, 0) to (0.5, 2).
Rect Sprite::Bounds() const {
  return Rect::FromCorners(Vec2(-pivot.x, pivot.y - rect.height) / pixelsPerUnit,
                           Vec2(rect.width - pivot.x, pivot.y) / pixelsPerUnit);
}

// Looks for the file without reading it, unlike Sprite::Exists, which has to read the sheet to
// know its frames.
bool SpriteSheet::Exists(std::string_view name) { return SheetFile::Exists(name); }

std::shared_ptr<const SpriteSheet> SpriteSheet::Load(std::string_view name) {
  const SheetFile* file = FindSheet(name);
  if (!file) return nullptr;
  auto sheet = std::make_shared<SpriteSheet>();
  for (const auto& [frame, sprite] : file->sprites) {
    sheet->frames.emplace(frame, Asset<Sprite>(std::make_shared<Sprite>(sprite), fmt::format("{}/{}", name, frame)));
  }
  return sheet;
}

std::vector<Asset<Sprite>> SpriteSheet::Sequence(std::string_view name) const {
  std::vector<Asset<Sprite>> sequence;
  const auto append = [&](std::string_view frame) {
    const auto found = frames.find(frame);
    if (found != frames.end()) sequence.push_back(found->second);
    return found != frames.end();
  };
  // The number of frames found so far is the next one's number, so a gap ends the sequence: of
  // walk.0, walk.1 and walk.3 only the first two are taken.
  while (append(fmt::format("{}.{}", name, sequence.size()))) {
  }
  if (sequence.empty()) append(name);
  return sequence;
}

}  // namespace engine
