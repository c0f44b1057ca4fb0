// Archive reading: counts and lengths are checked against the bytes left before any allocation.
#include "archive/archive_reader.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "archive/archive_error.h"

namespace ledgora {
namespace {

// Decodes the stream through a window of bytes between cursor_ and limit_, while remaining_ counts
// everything not yet taken, including bytes still in the file. Integers, counts, texts and arrays
// all come down to ReadBytes, which checks the length with Require, copies from the window and
// calls Refill when it runs empty. View uses the same window but hands out a pointer instead of a
// copy. Values are copied as raw memory, so the host's byte order must match the stream's.
static_assert(std::endian::native == std::endian::little, "the archive is little-endian");

// Every read of the file costs the system more than its bytes, so the buffer is large, yet small
// enough to stay in the processor's cache while the records are unpacked from it.
constexpr std::size_t kBufferSize = 512 * 1024;
static_assert(ArchiveReader::kMaxView <= kBufferSize, "a view fits the buffer");

}  // namespace

// The window spans all the bytes from the start, so Refill is never reached; the caller's memory
// must outlive the reader.
ArchiveReader::ArchiveReader(std::string_view bytes)
    : cursor_(reinterpret_cast<const std::uint8_t*>(bytes.data())),
      limit_(cursor_ + bytes.size()),
      remaining_(bytes.size()) {}

// The window starts empty, so the first read of any bytes fills it.
ArchiveReader::ArchiveReader(int fd, std::uint64_t size)
    : fd_(fd),
      remaining_(size),
      buffer_(static_cast<std::size_t>(std::min<std::uint64_t>(size, kBufferSize))) {}

void ArchiveReader::Require(std::uint64_t bytes) const {
    if (bytes > remaining_) {
        throw FormatError("unexpected end of file");
    }
}

void ArchiveReader::Refill() {
    std::size_t kept = static_cast<std::size_t>(limit_ - cursor_);
    if (kept > 0) {
        // The kept bytes can overlap their new place, which memcpy does not allow.
        std::memmove(buffer_.data(), cursor_, kept);
    }
    // remaining_ still counts the kept bytes, so they come off first: with 100 remaining and 10
    // kept, at most 90 are read.
    std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(remaining_ - kept, buffer_.size() - kept));
    std::size_t got = 0;
    // A read may return fewer bytes than asked for, so it repeats until the buffer has its share.
    while (got < want) {
        ssize_t n = ::read(fd_, buffer_.data() + kept + got, want - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw ReadError(std::strerror(errno));
        }
        if (n == 0) {
            throw FormatError("file shorter than its size");
        }
        got += static_cast<std::size_t>(n);
    }
    cursor_ = buffer_.data();
    limit_ = cursor_ + kept + got;
}

void ArchiveReader::ReadBytes(void* out, std::size_t count) {
    Require(count);
    auto* target = static_cast<std::uint8_t*>(out);
    while (count > 0) {
        if (cursor_ == limit_) {
            Refill();
        }
        std::size_t chunk =
            std::min<std::size_t>(count, static_cast<std::size_t>(limit_ - cursor_));
        std::memcpy(target, cursor_, chunk);
        cursor_ += chunk;
        target += chunk;
        count -= chunk;
        remaining_ -= chunk;
    }
}

const std::uint8_t* ArchiveReader::View(std::size_t count) {
    Require(count);
    // Bytes split across the window's end must be joined, since the caller gets one contiguous
    // run.
    if (static_cast<std::size_t>(limit_ - cursor_) < count) {
        Refill();
    }
    const std::uint8_t* bytes = cursor_;
    cursor_ += count;
    remaining_ -= count;
    return bytes;
}

std::uint8_t ArchiveReader::ReadU8() {
    std::uint8_t value = 0;
    ReadBytes(&value, sizeof value);
    return value;
}

std::uint16_t ArchiveReader::ReadU16() {
    std::uint16_t value = 0;
    ReadBytes(&value, sizeof value);
    return value;
}

std::uint32_t ArchiveReader::ReadU32() {
    std::uint32_t value = 0;
    ReadBytes(&value, sizeof value);
    return value;
}

std::uint32_t ArchiveReader::ReadCount() {
    std::uint16_t shortCount = ReadU16();
    return shortCount != 0xFFFF ? shortCount : ReadU32();
}

std::string ArchiveReader::ReadText() {
    // A length of 300 is stored as FF 2C 01.
    std::uint32_t length = ReadU8();
    if (length == 0xFF) {
        length = ReadU16();
        if (length == 0xFFFE) {
            throw FormatError("wide text is not written by this program");
        }
        if (length == 0xFFFF) {
            length = ReadU32();
        }
    }
    Require(length);
    std::string text(length, '\0');
    ReadBytes(text.data(), length);
    return text;
}

std::vector<std::uint16_t> ArchiveReader::ReadWordArray() {
    std::uint32_t count = ReadCount();
    // Widened before multiplying: 0x80000000 * 2 would wrap to 0 in 32 bits and pass the check.
    Require(std::uint64_t{count} * 2);
    std::vector<std::uint16_t> values(count);
    ReadBytes(values.data(), values.size() * 2);
    return values;
}

std::vector<std::uint32_t> ArchiveReader::ReadDwordArray() {
    std::uint32_t count = ReadCount();
    Require(std::uint64_t{count} * 4);
    std::vector<std::uint32_t> values(count);
    ReadBytes(values.data(), values.size() * 4);
    return values;
}

}  // namespace ledgora
