/*
 * Adjusts glibc's allocator; with another C library both functions do nothing.
 */
#include "engine/core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
  constexpr int kLarge = 128 << 10;
  constexpr int kKeptAtTheTop = 64 << 20;
  // Setting a threshold also stops glibc from raising it by itself as mapped blocks are freed.
  mallopt(M_MMAP_THRESHOLD, kLarge);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
#endif
}

}  // namespace engine
