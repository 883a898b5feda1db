#pragma once

namespace pl {

// Sets the C heap up for a small footprint; called once, first thing in main.
// glibc otherwise raises its mmap threshold each time a large block is freed,
// so the course's build arrays and the driver's first frame buffers end up
// in the heap, where their pages stay resident after they are freed. A fixed
// trim threshold keeps large blocks in their own mappings, handed back to the
// system the moment they are freed.
void TuneHeapForSmallFootprint();

}  // namespace pl
