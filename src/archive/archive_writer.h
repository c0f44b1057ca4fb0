// Writing the little-endian archive stream of the data file into a byte buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ledgora {

// Writes into a string, or in blocks into a sink, so that a file of any size is written
// without being held whole in memory.
class ArchiveWriter {
public:
    // Takes one block; false when it could not, which drops the rest of the stream.
    using Sink = std::function<bool(std::string_view block)>;
    static constexpr std::size_t kBlockSize = 768 * 1024;

    explicit ArchiveWriter(std::string& out) : out_(out) {}
    explicit ArchiveWriter(Sink sink) : out_(block_), sink_(std::move(sink)) {
        block_.reserve(kBlockSize);
    }
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void WriteBytes(const void* data, std::size_t count) {
        if (sink_ && out_.size() + count > kBlockSize) {
            PassOn(data, count);
            return;
        }
        out_.append(static_cast<const char*>(data), count);
    }
    // Hands the last block to the sink; false when the sink refused any block.
    bool Finish();
    void WriteU8(std::uint8_t value) { WriteBytes(&value, sizeof value); }
    void WriteU16(std::uint16_t value) { WriteBytes(&value, sizeof value); }
    void WriteI16(std::int16_t value) { WriteBytes(&value, sizeof value); }
    void WriteU32(std::uint32_t value) { WriteBytes(&value, sizeof value); }

    void WriteCount(std::uint32_t count);
    void WriteText(std::string_view text);
    void WriteWordArray(const std::vector<std::uint16_t>& values);
    void WriteDwordArray(const std::vector<std::uint32_t>& values);

private:
    // The block so far, then the new bytes: whole when they are a block or more by themselves.
    void PassOn(const void* data, std::size_t count);
    void Hand(std::string_view bytes);

    std::string block_;
    std::string& out_;
    Sink sink_;
    bool failed_ = false;
};

}  // namespace ledgora
