// The heap a hostile file can make the reader take stays a small multiple of the file's size.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "archive/archive_writer.h"
#include "bench/heap_count.h"
#include "store/book.h"
#include "store/document_file.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

constexpr std::uint16_t kFirstListTag = 0xFFFF;
constexpr std::uint16_t kLaterListTag = 0x8001;
constexpr std::uint16_t kBackToFirstList = 2;  // reference number of the first list read

void WriteClassRecord(ArchiveWriter& out) {
    out.WriteU16(kFirstListTag);
    out.WriteU16(0);
    out.WriteU16(10);
    out.WriteBytes("CWordArray", 10);
}

// A data file without years whose dictionary has the given codes, empty names and no groups;
// the shown lists, the settings and the text settings are written by the callers.
std::string FileOf(std::uint32_t codes, const std::function<void(ArchiveWriter&)>& lists,
                   std::uint32_t textSettings = 0) {
    std::string bytes;
    ArchiveWriter out(bytes);
    out.WriteI16(-1);
    out.WriteCount(codes);
    for (std::uint32_t code = 0; code < codes; ++code) {
        out.WriteText("");
    }
    lists(out);
    for (int array = 0; array < 2; ++array) {  // classes, group parents
        out.WriteWordArray(std::vector<std::uint16_t>(codes, 0));
    }
    out.WriteDwordArray({31, 12});
    out.WriteCount(textSettings);
    for (std::uint32_t index = 0; index < textSettings; ++index) {
        out.WriteText("");
    }
    return bytes;
}

// Code 0 owns a long list; every other code refers back to it.
std::string BackReferenceAmplifier(std::uint32_t codes, std::uint16_t members) {
    return FileOf(codes, [=](ArchiveWriter& out) {
        out.WriteCount(codes);
        WriteClassRecord(out);
        std::vector<std::uint16_t> list(members + 1, kCodeKome);
        list[0] = 0;
        out.WriteWordArray(list);
        for (std::uint32_t code = 1; code < codes; ++code) {
            out.WriteU16(kBackToFirstList);
        }
    });
}

// The most codes a file may hold, each owning an empty list.
std::string EveryCodeWithAList() {
    constexpr std::uint32_t kCodes = 32768;
    return FileOf(kCodes, [](ArchiveWriter& out) {
        out.WriteCount(kCodes);
        WriteClassRecord(out);
        out.WriteWordArray({0});
        for (std::uint32_t code = 1; code < kCodes; ++code) {
            out.WriteU16(kLaterListTag);
            out.WriteWordArray({0});
        }
    });
}

std::string ManyTextSettings() {
    return FileOf(
        kFirstUserCode,
        [](ArchiveWriter& out) {
            out.WriteCount(kFirstUserCode);
            for (int code = 0; code < kFirstUserCode; ++code) {
                out.WriteU16(0);
            }
        },
        1'000'000);
}

std::string ManyEmptyYears() {
    std::string bytes;
    ArchiveWriter out(bytes);
    out.WriteI16(32766);
    for (int year = 1; year <= 32767; ++year) {
        out.WriteI16(static_cast<std::int16_t>(year));
        for (int month = 0; month < 12; ++month) {
            out.WriteI16(-1);
        }
    }
    return bytes + BookFileBytes(Book()).substr(2);
}

TEST(ReadBounds, HostileFilesTakeASmallMultipleOfTheirSize) {
    // The constant covers the reader's buffer and the associative codes of a full code space.
    constexpr std::size_t kPerFileByte = 40;
    constexpr std::size_t kConstant = 2 << 20;
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"back references to one long list", BackReferenceAmplifier(10'000, 10'000)},
        {"every code with a list", EveryCodeWithAList()},
        {"a million text settings", ManyTextSettings()},
        {"every year without lines", ManyEmptyYears()},
    };
    testing::TempDir dir;
    for (const Case& c : cases) {
        std::string path = dir.File("hostile.ldg");
        testing::WriteFileBytes(path, c.bytes);
        std::size_t before = HeapLiveBytes();
        ResetHeapPeak();
        ReadOutcome outcome = ReadBookFile(path);
        std::size_t peak = HeapPeakBytes() - before;
        EXPECT_LE(peak, kPerFileByte * c.bytes.size() + kConstant)
            << c.name << ": " << c.bytes.size() << " bytes took " << peak;
    }
}

}  // namespace
}  // namespace ledgora
