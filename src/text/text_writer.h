// Output made piece by piece and passed on in blocks, so that an output of any length needs
// no more memory than one block.
#pragma once

#include <cstddef>
#include <functional>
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

    // The block being filled: pieces are appended to it directly, then Next is called.
    std::string& Text() { return text_; }
    void Append(std::string_view piece) { text_.append(piece); }
    void Append(char piece) { text_ += piece; }
    // Passes the block on once it is full; call it between rows.
    void Next() {
        if (text_.size() >= blockSize_) {
            PassOn();
        }
    }
    // Passes on the rest; false when the sink refused a block.
    bool Finish();
    bool Failed() const { return failed_; }

private:
    void PassOn();

    Sink sink_;
    std::size_t blockSize_;
    std::string text_;
    bool failed_ = false;
};

// A sink that writes the blocks to a stream.
TextWriter::Sink StreamSink(std::ostream& out);

// A sink that collects the blocks in one string, for callers that need the whole text.
TextWriter::Sink StringSink(std::string& out);

}  // namespace ledgora
