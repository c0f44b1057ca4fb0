// Block-wise output of texts to files, streams and strings.
#include "text/text_writer.h"

#include <utility>

namespace ledgora {

TextWriter::TextWriter(Sink sink, std::size_t blockSize)
    : sink_(std::move(sink)), blockSize_(blockSize) {
    // A row seldom overruns the block, so the buffer is rarely grown.
    text_.reserve(blockSize_ + blockSize_ / 8);
}

bool TextWriter::Finish() {
    PassOn();
    return !failed_;
}

void TextWriter::PassOn() {
    if (!failed_ && !text_.empty() && !sink_(text_)) {
        failed_ = true;
    }
    text_.clear();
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
