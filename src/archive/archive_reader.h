// Bounds-checked reading of the little-endian archive stream of the data file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ledgora {

// Reads from memory or, through a buffer, from an open file of known size. Every read
// past the end throws FormatError, so a damaged count is caught before anything is allocated.
class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes);
    ArchiveReader(int fd, std::uint64_t size);

    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    std::uint64_t Remaining() const { return remaining_; }
    // Throws FormatError unless at least this many bytes remain.
    void Require(std::uint64_t bytes) const;

    void ReadBytes(void* out, std::size_t count);
    // The next count bytes in place, valid until the next read; count is at most kMaxView.
    // For records unpacked straight from the stream, without a copy.
    const std::uint8_t* View(std::size_t count);
    static constexpr std::size_t kMaxView = 16 * 1024;
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
    std::uint32_t ReadU32();

    // The archive's count: 16 bits, or 0xFFFF followed by 32 bits.
    std::uint32_t ReadCount();
    // A text with its one-, three- or seven-byte length prefix.
    std::string ReadText();
    std::vector<std::uint16_t> ReadWordArray();
    std::vector<std::uint32_t> ReadDwordArray();

private:
    // Reads on from the file behind the bytes not yet taken, which move to the buffer's start.
    void Refill();

    int fd_ = -1;
    const std::uint8_t* cursor_ = nullptr;
    const std::uint8_t* limit_ = nullptr;
    std::uint64_t remaining_ = 0;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace ledgora
