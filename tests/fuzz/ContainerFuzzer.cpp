// Any bytes as the savegame container and as each kind of entry. What is accepted must survive being written again.
#include <cstdint>
#include <cstdlib>

#include "persistence/Nrbf.h"

namespace {

template <class T>
void ReadAndRewrite(std::string_view bytes) {
  using namespace sorvane;
  const std::optional<T> value = ConvertFromBinary<T>(bytes);
  if (value && ConvertFromBinary<T>(ConvertToBinary(*value)) != value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndRewrite<sorvane::GeneralData>(bytes);
  ReadAndRewrite<int>(bytes);
  ReadAndRewrite<std::string>(bytes);
  ReadAndRewrite<std::vector<int>>(bytes);
  return 0;
}
