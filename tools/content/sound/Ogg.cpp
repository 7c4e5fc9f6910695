/*
 * Packs signals into Ogg Vorbis and unpacks them, with libsndfile working on a string through
 * MemoryFile. Encode writes and closes the file, then ClearStreamNumber evens out the pages, so
 * that equal input gives equal bytes. EncodeOggWithoutSeam encodes, decodes and measures in turn
 * until the seam is smooth enough. MemoryFile refers to the caller's string, which must outlive
 * it.
 */
#include "sound/Ogg.h"

#include <sndfile.h>

#include <mutex>

#include "sound/Meter.h"

namespace content::sound {
namespace {

// In rising order, as the search for a quiet seam stops at the first that will do. The lowest also
// serves EncodeOgg.
constexpr std::array kQualities{0.2, 0.45, 0.6, 0.7, 0.8, 0.9, 1.0};
/// The encoder keeps a whole write on its stack.
constexpr std::size_t kChunkSamples = 4096;

/// A sound file in a string.
class MemoryFile {
 public:
  MemoryFile(std::string& bytes, int mode, SF_INFO& info) : bytes_(bytes) {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* self) -> sf_count_t { return std::ssize(Self(self).bytes_); },
        .seek =
            [](sf_count_t offset, int whence, void* self) {
              MemoryFile& file = Self(self);
              const sf_count_t size = std::ssize(file.bytes_);
              const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.offset_ : size;
              // Keeping the place within the string matters to the callbacks below: copy and
              // replace throw when they start beyond its end.
              return file.offset_ = std::clamp<sf_count_t>(base + offset, 0, size);
            },
        .read =
            [](void* into, sf_count_t count, void* self) {
              MemoryFile& file = Self(self);
              // Near the end copy hands over fewer bytes than asked for, and 0 at the end itself,
              // which is how the library learns that the file is over.
              const sf_count_t copied = file.bytes_.copy(static_cast<char*>(into), count, file.offset_);
              file.offset_ += copied;
              return copied;
            },
        .write =
            [](const void* from, sf_count_t count, void* self) {
              MemoryFile& file = Self(self);
              // Overwrites what is there and grows the string by the rest: 4 bytes written at
              // place 3 of 5 replace two and leave 7.
              file.bytes_.replace(file.offset_, count, static_cast<const char*>(from), count);
              file.offset_ += count;
              return count;
            },
        .tell = [](void* self) { return Self(self).offset_; },
    };
    // Opening touches the library's global error state and its generator of stream numbers.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    handle = sf_open_virtual(&io, mode, &info, this);
    // Still under the lock, so that another thread's opening cannot replace the global error
    // before it is read.
    if (!handle) throw std::runtime_error(sf_strerror(nullptr));
  }
  // The library holds the address of this object for its callbacks, and a copy would close the
  // same handle twice.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { sf_close(handle); }

  SNDFILE* handle = nullptr;

 private:
  static MemoryFile& Self(void* self) { return *static_cast<MemoryFile*>(self); }

  std::string& bytes_;
  sf_count_t offset_ = 0;
};

// The checksum of an Ogg page takes the high bit first, starts at 0 and is not inverted at the
// end, so the usual CRC-32 of zip files does not fit.
std::uint32_t PageChecksum(std::string_view page) {
  std::uint32_t sum = 0;
  for (const unsigned char byte : page) {
    sum ^= std::uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04c11db7 : 0);
  }
  return sum;
}

/// The encoder draws the stream's number from the clock. This sets it to 0 on every page.
void ClearStreamNumber(std::string& ogg) {
  constexpr std::size_t kStreamNumberAt = 14, kChecksumAt = 22, kSegmentCountAt = 26;
  const auto byteAt = [&](std::size_t place) { return static_cast<unsigned char>(ogg.at(place)); };
  for (std::size_t page = 0, size = 0; page < ogg.size(); page += size) {
    const std::size_t segments = byteAt(page + kSegmentCountAt);
    size = kSegmentCountAt + 1 + segments;
    // The bytes after the count give the segment lengths. Two segments of 255 and 10 make a page
    // of 27 + 2 + 265 = 294 bytes, and the next page starts right after it.
    for (std::size_t i = 1; i <= segments; ++i) size += byteAt(page + kSegmentCountAt + i);
    ogg.replace(page + kStreamNumberAt, 4, 4, '\0');
    // The checksum covers its own field as zeros, so this must be cleared first, and the stream
    // number too.
    ogg.replace(page + kChecksumAt, 4, 4, '\0');
    const std::uint32_t sum = PageChecksum(std::string_view(ogg).substr(page, size));
    // Stored with the lowest byte first.
    for (int i = 0; i < 4; ++i) ogg[page + kChecksumAt + i] = static_cast<char>(sum >> (8 * i));
  }
}

std::string Encode(const Signal& signal, double quality) {
  std::string bytes;
  {
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = static_cast<int>(signal.channels.size()),
                 .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // Lives in a block of its own because closing the file writes the last pages, which must be in
    // `bytes` before the stream number is cleared.
    const MemoryFile file(bytes, SFM_WRITE, info);
    // Has to come before the first samples are written.
    sf_command(file.handle, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    std::vector<float> chunk;
    for (std::size_t begin = 0; begin < signal.Size(); begin += kChunkSamples) {
      chunk.clear();
      for (std::size_t i = begin; i < std::min(begin + kChunkSamples, signal.Size()); ++i) {
        // The library wants the channels interleaved: left, right, left, right. The count passed
        // below is of single values, not of such pairs.
        for (const auto& channel : signal.channels) chunk.push_back(channel[i]);
      }
      sf_write_float(file.handle, chunk.data(), std::ssize(chunk));
    }
  }
  ClearStreamNumber(bytes);
  return bytes;
}

}  // namespace

std::string EncodeOgg(const Signal& signal) { return Encode(signal, kQualities.front()); }

std::string EncodeOggWithoutSeam(const Signal& signal, const Signal* next) {
  std::string bytes;
  // If no quality brings the seam below the limit, the result of the last and highest one is
  // returned.
  for (const double quality : kQualities) {
    bytes = Encode(signal, quality);
    const Signal heard = DecodeOgg(bytes);
    if (Seam(heard, next ? *next : heard) < kAudibleSeam) break;
  }
  return bytes;
}

Signal DecodeOgg(std::string_view bytes) {
  std::string copy(bytes);
  SF_INFO info{};
  const MemoryFile file(copy, SFM_READ, info);
  // The sizes are known only now, as opening the file fills in `info`.
  std::vector<float> values(info.frames * info.channels);
  sf_read_float(file.handle, values.data(), std::ssize(values));
  Signal signal(info.frames, info.channels);
  for (std::size_t i = 0, next = 0; next < values.size(); ++i) {
    for (auto& channel : signal.channels) channel[i] = values[next++];
  }
  return signal;
}

}  // namespace content::sound
