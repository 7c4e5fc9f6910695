/*
 * Reads data assets from JSON files into described types.
 */
#include "engine/assets/Asset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Builder.h"

namespace engine {

std::string DataFileName(std::string_view name) { return fmt::format("data/{}.json", name); }

bool ReadDataFile(std::string_view name, const TypeInfo& type, void* instance) {
  const auto text = Content::Current().Read(DataFileName(name));
  // Only a missing file gives false; malformed JSON makes the parser throw.
  if (text) Builder().ReadData(nlohmann::json::parse(*text), type, instance);
  return text.has_value();
}

}  // namespace engine
