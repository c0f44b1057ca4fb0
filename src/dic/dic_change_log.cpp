// Joining and sizing the dictionary's change logs.
#include "dic/dic_change_log.h"

#include <iterator>

namespace ledgora {
namespace {

// Counts only what the state holds outside itself, since the struct's own size is already within
// sizeof(DicChange) in MemoryBytes; a list of capacity 4 adds 8 bytes.
std::size_t StateBytes(const DicCodeState& state) {
    return state.name.capacity() +
           (state.shown ? state.shown->capacity() * sizeof(std::uint16_t) : 0);
}

}  // namespace

// Joins at the end to keep the order in which changes were made, which undoing in reverse relies
// on.
void DicChangeLog::Append(DicChangeLog&& later) {
    changes.insert(changes.end(), std::make_move_iterator(later.changes.begin()),
                   std::make_move_iterator(later.changes.end()));
    // Drops the moved-from entries, so the later log reads as empty.
    later.changes.clear();
}

std::size_t DicChangeLog::MemoryBytes() const {
    std::size_t bytes = changes.capacity() * sizeof(DicChange);
    for (const DicChange& change : changes) {
        bytes += StateBytes(change.codeBefore) + StateBytes(change.codeAfter) +
                 change.textBefore.capacity() + change.textAfter.capacity();
    }
    return bytes;
}

}  // namespace ledgora
