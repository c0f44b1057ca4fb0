// Block-wise output of texts to files, streams and strings.
#include "text/text_writer.h"

#include <utility>

namespace ledgora {

TextWriter::TextWriter(Sink sink, std::size_t blockSize)
    : sink_(std::move(sink)),
      blockSize_(blockSize),
      // Room past the block, so that a row seldom has to pass the block on early.
      capacity_(blockSize + blockSize / 8 + 1024),
      buffer_(new char[capacity_]()) {}

bool TextWriter::Finish() {
    PassOn();
    return !failed_;
}

void TextWriter::PassOn() {
    if (!failed_ && used_ > 0 && !sink_(std::string_view(buffer_.get(), used_))) {
        failed_ = true;
    }
    used_ = 0;
}

// A piece larger than the free room: the block goes first, and a piece larger than the whole
// buffer gets a buffer of its own size.
void TextWriter::MakeRoom(std::size_t size) {
    PassOn();
    if (size > capacity_) {
        capacity_ = size;
        buffer_.reset(new char[capacity_]());
    }
}

TextWriter::Sink StreamSink(std::ostream& out) {
    return [&out](std::string_view block) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        return static_cast<bool>(out);
    };
}

TextWriter::Sink StringSink(std::string& out) {
    return [&out](std::string_view block) {
        out.append(block);
        return true;
    };
}

}  // namespace ledgora
