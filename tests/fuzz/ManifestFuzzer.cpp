// A manifest comes from a web server, so any bytes must be read safely.

#include <cstdlib>

#include "engine/assets/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto manifest = engine::Manifest::Parse({reinterpret_cast<const char*>(data), size});
  if (manifest && (manifest->size <= 0 || engine::Manifest::Parse(manifest->Text()) != manifest)) std::abort();
  return 0;
}
