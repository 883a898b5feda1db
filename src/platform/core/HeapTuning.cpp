#include "platform/core/HeapTuning.h"

#include <cstddef>  // brings in the C library's own macros

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pl {

void TuneHeapForSmallFootprint() {
#if defined(__GLIBC__)
  // Fixing either threshold also stops glibc from moving the mmap threshold
  // up; 128 KiB is where both start. The mmap threshold is set again as the
  // libraries' start-up code may already have raised it before main.
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace pl
