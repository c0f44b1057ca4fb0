// Archive primitives: short and long forms, and reads past the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "support/bytes.h"

namespace ledgora {
namespace {

using testing::FromHex;
using testing::ToHex;

// Round-trips bytes through ArchiveWriter and ArchiveReader and checks the form on the way. The
// writer appends to a string or hands blocks to a sink callback; the reader takes a string, or a
// file descriptor with a length. The first test compares prefixes with fixed hex and reads the
// text back, the next two compare large streams with a copy held in memory, and the last expects
// FormatError where a prefix promises more than the data holds.
TEST(Archive, CountAndTextPrefixes) {
    struct Case {
        std::size_t length;
        // Lengths up to 254 take one byte. 255 starts with FF and adds a 16-bit count, low byte
        // first, so 300 (0x012C) gives FF 2C 01. 0xFFFD is the last length in that form: 0xFFFE
        // gets FF, then FF FF, then 32 bits.
        const char* prefix;
    } cases[] = {
        {0, "00"},         {254, "FE"},          {255, "FF FF 00"},
        {300, "FF 2C 01"}, {0xFFFD, "FF FD FF"}, {0xFFFE, "FF FF FF FE FF 00 00"},
    };
    for (const Case& c : cases) {
        std::string out;
        ArchiveWriter(out).WriteText(std::string(c.length, 'a'));
        std::string prefix = FromHex(c.prefix);
        EXPECT_EQ(ToHex(out.substr(0, prefix.size())), c.prefix) << c.length;
        ArchiveReader reader(out);
        EXPECT_EQ(reader.ReadText().size(), c.length);
        // Nothing left over shows that prefix and body were consumed to the exact byte.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
    // A bare count switches one value later than a text length: 0xFFFE still fits in two bytes,
    // while 0xFFFF becomes the marker FF FF followed by 32 bits.
    std::string counts;
    ArchiveWriter writer(counts);
    writer.WriteCount(0xFFFE);
    writer.WriteCount(0xFFFF);
    EXPECT_EQ(ToHex(counts), "FE FF FF FF FF FF 00 00");
}

// Written through a sink, the stream arrives in blocks of at most one block size (or one piece
// larger than that, whole), together the same bytes as in a string, room given in place
// included; a refused block ends it.
TEST(Archive, SinkReceivesTheSameBytesInBlocks) {
    std::string whole;
    std::string streamed;
    std::size_t largest = 0;
    int blocks = 0;
    {
        ArchiveWriter string(whole);
        ArchiveWriter sink([&](std::string_view block) {
            streamed.append(block);
            largest = std::max(largest, block.size());
            ++blocks;
            return true;
        });
        // One and a half blocks in a single piece, which the sink must get whole; that makes it
        // the largest block seen.
        const std::string big(3 * ArchiveWriter::kBlockSize / 2, 'x');
        for (ArchiveWriter* out : {&string, &sink}) {
            for (std::size_t i = 0; i < ArchiveWriter::kBlockSize; ++i) {
                out->WriteU32(static_cast<std::uint32_t>(i));
                out->WriteText("abc");
                if (i % 1000 == 0) {
                    // The room is filled before the writer is used again, with a value that
                    // changes at each thousandth pass, so misplaced room would show in the
                    // comparison.
                    std::memset(out->Space(9000), static_cast<char>(i / 1000), 9000);
                }
            }
            out->WriteBytes(big.data(), big.size());
            out->WriteU16(7);
        }
        EXPECT_TRUE(sink.Finish());
    }
    EXPECT_EQ(streamed, whole);
    EXPECT_EQ(largest, 3 * ArchiveWriter::kBlockSize / 2);
    EXPECT_GT(blocks, 5);

    int offered = 0;
    // Refuses the first block and would accept a second, so a count of 1 at the end proves that
    // the writer did not offer again, though about four block sizes were written.
    ArchiveWriter refusing([&](std::string_view) { return ++offered > 1; });
    for (std::size_t i = 0; i < ArchiveWriter::kBlockSize; ++i) {
        refusing.WriteU32(1);
    }
    EXPECT_FALSE(refusing.Finish());
    EXPECT_EQ(offered, 1);
}

// A file several buffers long read through views and plain reads of odd sizes: every view
// that crosses the end of the reader's buffer still shows the file's next bytes, in order.
TEST(Archive, ViewsOfAFileCrossTheReadersBufferInOrder) {
    std::string bytes(200000, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // The index / 251 term shifts the pattern, which would otherwise repeat every 256 bytes
        // and hide a view taken at the wrong offset.
        bytes[index] = static_cast<char>(index * 7 + index / 251);
    }
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    // The reader works on the descriptor, not on the FILE, so the buffered bytes must reach the
    // file before the offset goes back to the start.
    std::fflush(file);
    ::lseek(::fileno(file), 0, SEEK_SET);
    ArchiveReader reader(::fileno(file), bytes.size());
    std::string read;
    for (std::size_t step = 0; reader.Remaining() > 0; ++step) {
        // Every third step takes 3 bytes and the others nearly a full view, so the reads drift
        // against the buffer's end. Even steps use View, odd ones ReadBytes.
        std::size_t size = std::min<std::size_t>(
            reader.Remaining(), step % 3 == 0 ? 3 : ArchiveReader::kMaxView - step);
        if (step % 2 == 0) {
            const std::uint8_t* view = reader.View(size);
            read.append(reinterpret_cast<const char*>(view), size);
        } else {
            std::string piece(size, '\0');
            reader.ReadBytes(piece.data(), size);
            read += piece;
        }
    }
    EXPECT_TRUE(read == bytes);
    EXPECT_THROW(reader.View(1), FormatError);
    std::fclose(file);
}

TEST(Archive, ReadsPastTheEndAreFormatErrorsBeforeAllocation) {
    struct Case {
        const char* name;
        // The huge cases carry the length 0x7FFFFFFF with one or two bytes behind it. Reserving
        // memory before checking could end in another exception, which would fail the test. FF FE
        // FF marks wide text, which ReadText must reject.
        const char* bytes;
    } cases[] = {
        {"short word", "01"},
        {"text longer than file", "05 41 42"},
        {"huge long text", "FF FF FF FF FF FF 7F 41"},
        {"huge word array", "FF FF FF FF FF 7F 00 00"},
        {"wide text marker", "FF FE FF 01 41 00"},
    };
    for (const Case& c : cases) {
        std::string bytes = FromHex(c.bytes);
        ArchiveReader reader(bytes);
        EXPECT_THROW(
            {
                if (std::string(c.name) == "short word") {
                    reader.ReadU16();
                } else if (std::string(c.name) == "huge word array") {
                    reader.ReadWordArray();
                } else {
                    reader.ReadText();
                }
            },
            FormatError)
            << c.name;
    }
}

}  // namespace
}  // namespace ledgora
