// Writing the little-endian archive stream of the data file into a byte buffer.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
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

    explicit ArchiveWriter(std::string& out) : out_(&out) {}
    explicit ArchiveWriter(Sink sink)
        : block_(std::make_unique_for_overwrite<char[]>(kBlockSize)), sink_(std::move(sink)) {}
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void WriteBytes(const void* data, std::size_t count) {
        if (out_ != nullptr) {
            out_->append(static_cast<const char*>(data), count);
        } else if (used_ + count > kBlockSize) {
            PassOn(data, count);
        } else {
            std::memcpy(block_.get() + used_, data, count);
            used_ += count;
        }
    }
    // Room for the next count bytes (at most kBlockSize) at the end of the stream, to be filled
    // in place before anything else is written, so records are packed without a copy.
    char* Space(std::size_t count);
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

    std::string* out_ = nullptr;     // the whole stream, when it goes into a string
    std::unique_ptr<char[]> block_;  // else the block so far, used_ bytes of it
    std::size_t used_ = 0;
    Sink sink_;
    bool failed_ = false;
};

}  // namespace ledgora
