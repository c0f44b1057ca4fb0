// Archive writing with the short and long forms of counts and text lengths.
#include "archive/archive_writer.h"

#include <bit>

namespace ledgora {

// Encodes values as raw little-endian memory, appended to a string or gathered in a block that
// goes to the sink when the next bytes no longer fit. Hand is the one way to the sink, and after a
// refusal it drops all later blocks. With a sink, Finish must come last, or the bytes still in the
// block are lost.
static_assert(std::endian::native == std::endian::little, "the archive is little-endian");

void ArchiveWriter::Hand(std::string_view bytes) {
    if (!failed_ && !bytes.empty() && !sink_(bytes)) {
        failed_ = true;
    }
}

void ArchiveWriter::PassOn(const void* data, std::size_t count) {
    Hand({block_.get(), used_});
    // The block goes out before the new bytes, which keeps the stream in order.
    used_ = 0;
    if (count >= kBlockSize) {
        Hand({static_cast<const char*>(data), count});
        return;
    }
    std::memcpy(block_.get(), data, count);
    used_ = count;
}

char* ArchiveWriter::Space(std::size_t count) {
    if (out_ != nullptr) {
        std::size_t start = out_->size();
        // Growing the string may move it, so a pointer from an earlier call no longer holds.
        out_->resize(start + count);
        return out_->data() + start;
    }
    if (used_ + count > kBlockSize) {
        Hand({block_.get(), used_});
        used_ = 0;
    }
    char* space = block_.get() + used_;
    used_ += count;
    return space;
}

bool ArchiveWriter::Finish() {
    if (out_ == nullptr) {
        Hand({block_.get(), used_});
        used_ = 0;
    }
    return !failed_;
}

void ArchiveWriter::WriteCount(std::uint32_t count) {
    // 65534 still fits in two bytes; 65535 is the marker itself and takes the long form.
    if (count < 0xFFFF) {
        WriteU16(static_cast<std::uint16_t>(count));
        return;
    }
    WriteU16(0xFFFF);
    WriteU32(count);
}

void ArchiveWriter::WriteText(std::string_view text) {
    std::size_t length = text.size();
    // 0xFF marks a longer length, so 254 is the last one-byte value.
    if (length <= 254) {
        WriteU8(static_cast<std::uint8_t>(length));
    } else if (length <= 0xFFFD) {
        WriteU8(0xFF);
        WriteU16(static_cast<std::uint16_t>(length));
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFF);
        WriteU32(static_cast<std::uint32_t>(length));
    }
    WriteBytes(text.data(), length);
}

void ArchiveWriter::WriteWordArray(const std::vector<std::uint16_t>& values) {
    WriteCount(static_cast<std::uint32_t>(values.size()));
    WriteBytes(values.data(), values.size() * 2);
}

void ArchiveWriter::WriteDwordArray(const std::vector<std::uint32_t>& values) {
    WriteCount(static_cast<std::uint32_t>(values.size()));
    WriteBytes(values.data(), values.size() * 4);
}

}  // namespace ledgora
