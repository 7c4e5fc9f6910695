// Reads samples from the bytes of a sound file. Private to this folder.
#pragma once

#include <sndfile.h>

#include <span>
#include <string_view>

namespace engine {

class Decoder {
 public:
  /// The bytes have to outlive the decoder.
  explicit Decoder(std::string_view bytes);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  bool IsOpen() const { return file_ != nullptr; }
  const SF_INFO& Info() const { return info_; }
  void Seek(std::int64_t sample);
  /// Fills as much as it can, the channels in turn, and answers how many values that was.
  std::size_t Read(std::span<float> values);

 private:
  static Decoder& Self(void* self) { return *static_cast<Decoder*>(self); }

  std::string_view bytes_;
  sf_count_t offset_ = 0;
  SF_INFO info_{};
  SNDFILE* file_ = nullptr;
};

}  // namespace engine
