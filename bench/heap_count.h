// Heap accounting through a replaced global allocator, for the peak memory of one operation.
#pragma once

#include <cstddef>

namespace ledgora {

// Bytes the program holds from operator new at this moment.
std::size_t HeapLiveBytes();
// Starts a new peak from the bytes held now.
void ResetHeapPeak();
// The most bytes held at once since the last reset.
std::size_t HeapPeakBytes();

}  // namespace ledgora
