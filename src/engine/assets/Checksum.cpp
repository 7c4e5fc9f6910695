/*
 * Hashes the bytes in one call and writes each digest byte as two lower-case digits, 64 characters
 * in all.
 */
#include "engine/assets/Checksum.h"

#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <array>

namespace engine {

std::string Checksum(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
