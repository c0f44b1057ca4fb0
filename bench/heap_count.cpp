// Heap accounting of the benchmark program, for the peak memory of an open or an export.
#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/large_book.h"

namespace {

std::atomic<std::size_t> gLiveBytes{0};
std::atomic<std::size_t> gPeakBytes{0};

}  // namespace

namespace ledgora::bench {

std::size_t LiveHeapBytes() {
    return gLiveBytes.load();
}

std::size_t PeakHeapBytes() {
    return gPeakBytes.load();
}

void ResetHeapPeak() {
    gPeakBytes = gLiveBytes.load();
}

}  // namespace ledgora::bench

void* operator new(std::size_t size) {
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    std::size_t live = gLiveBytes += size;
    std::size_t peak = gPeakBytes.load();
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
    gLiveBytes -= *static_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}
