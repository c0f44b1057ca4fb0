// The replaced global operator new and delete that count live and peak heap bytes.
#include "bench/heap_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Each block carries its size in a header before the address handed out, so delete can subtract
// exactly what new added. The peak follows the live count upwards and falls only on a reset.
std::atomic<std::size_t> gLiveBytes{0};
std::atomic<std::size_t> gPeakBytes{0};

}  // namespace

namespace ledgora {

std::size_t HeapLiveBytes() {
    return gLiveBytes.load();
}
void ResetHeapPeak() {
    gPeakBytes = gLiveBytes.load();
}
std::size_t HeapPeakBytes() {
    return gPeakBytes.load();
}

}  // namespace ledgora

void* operator new(std::size_t size) {
    // A header of max_align_t size keeps the returned address aligned for ordinary types.
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    std::size_t live = gLiveBytes += size;
    std::size_t peak = gPeakBytes.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // value.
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

// The form std::stable_sort's buffer takes: counted too, so that the delete above frees it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    operator delete(pointer);
}
