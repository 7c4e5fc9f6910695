/*
 * Lets libsndfile read a sound that is already in memory as if it were a file: bytes_ is the
 * content and offset_ the position, which the callbacks reach through the decoder passed as user
 * data. If opening fails, Seek does nothing and Read answers 0.
 */
#include "engine/audio/Decoder.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Decoder::Decoder(std::string_view bytes) : bytes_(bytes) {
  SF_VIRTUAL_IO io{
      .get_filelen = [](void* self) -> sf_count_t { return std::ssize(Self(self).bytes_); },
      .seek =
          [](sf_count_t offset, int whence, void* self) {
            Decoder& decoder = Self(self);
            const sf_count_t size = std::ssize(decoder.bytes_);
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.offset_ : size;
            // Kept from 0 to size, since string_view::copy throws for a start beyond the end; at
            // the end itself it copies 0 bytes.
            return decoder.offset_ = std::clamp<sf_count_t>(base + offset, 0, size);
          },
      .read =
          [](void* into, sf_count_t count, void* self) {
            Decoder& decoder = Self(self);
            const sf_count_t copied = decoder.bytes_.copy(static_cast<char*>(into), count, decoder.offset_);
            decoder.offset_ += copied;
            return copied;
          },
      .write = nullptr,
      .tell = [](void* self) { return Self(self).offset_; },
  };
  file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
}

Decoder::~Decoder() {
  if (file_) sf_close(file_);
}

void Decoder::Seek(std::int64_t sample) {
  if (file_) sf_seek(file_, sample, SEEK_SET);
}

std::size_t Decoder::Read(std::span<float> values) {
  return file_ ? sf_read_float(file_, values.data(), std::ssize(values)) : 0;
}

}  // namespace engine
