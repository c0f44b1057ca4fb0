// Output made piece by piece and passed on in blocks, so that an output of any length needs
// no more memory than one block.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace ledgora {

class TextWriter {
public:
    // Takes one block of the output; false when it could not, which ends the writing.
    using Sink = std::function<bool(std::string_view block)>;

    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit TextWriter(Sink sink, std::size_t blockSize = kBlockSize);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Append(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }
    void Append(char piece) {
        *Room(1) = piece;
        ++used_;
    }
    // At least size free bytes at the end of the block, to be filled and then handed back to
    // Used with the end of what was written; for rows made without temporaries.
    char* Room(std::size_t size) {
        if (capacity_ - used_ < size) {
            MakeRoom(size);
        }
        return buffer_.get() + used_;
    }
    void Used(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    // For rows of at most rowSize bytes written one after another from Room(rowSize) without a
    // call per row: a row may start before this point, and at it the writer wants Used and Next
    // (the block is full, or the room could not take another row).
    const char* RowsStop(std::size_t rowSize) const {
        std::size_t stop = capacity_ > rowSize ? capacity_ - rowSize : 0;
        return buffer_.get() + (stop < blockSize_ ? stop : blockSize_);
    }
    // Passes the block on once it is full; call it between rows.
    void Next() {
        if (used_ >= blockSize_) {
            PassOn();
        }
    }
    // Passes on the rest; false when the sink refused a block.
    bool Finish();
    bool Failed() const { return failed_; }

private:
    void PassOn();
    void MakeRoom(std::size_t size);

    Sink sink_;
    std::size_t blockSize_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// A sink that writes the blocks to a stream.
TextWriter::Sink StreamSink(std::ostream& out);

// A sink that collects the blocks in one string, for callers that need the whole text.
TextWriter::Sink StringSink(std::string& out);

}  // namespace ledgora
