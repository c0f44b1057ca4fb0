// The years block of the data file, followed by the dictionary block.
#include "store/book.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"

namespace ledgora {
namespace {

// A year with every month empty: its number and twelve line upper bounds.
constexpr std::uint64_t kSmallestYearBytes = 2 + 12 * 2;

// Lines are packed and unpacked in batches: one copy into or out of the stream per batch,
// not per line or field.
constexpr std::size_t kLinesPerBatch = 512;
static_assert(kLinesPerBatch * kLineRecordBytes <= ArchiveReader::kMaxView);

// A line in memory starts with the fields of its record, in the record's order, so a record
// is the first bytes of its line.
static_assert(offsetof(LineRecord, amount) == 0 && offsetof(LineRecord, debitKamoku) == 8 &&
              offsetof(LineRecord, debitTekiyo) == 10 && offsetof(LineRecord, creditKamoku) == 12 &&
              offsetof(LineRecord, creditTekiyo) == 14 && offsetof(LineRecord, date) == 16 &&
              kLineRecordBytes == 18);

void WriteLines(ArchiveWriter& out, const MonthArray& lines) {
    char batch[kLinesPerBatch * kLineRecordBytes];
    for (std::size_t first = 0; first < lines.size(); first += kLinesPerBatch) {
        std::size_t take = std::min(lines.size() - first, kLinesPerBatch);
        for (std::size_t index = 0; index < take; ++index) {
            std::memcpy(batch + index * kLineRecordBytes, &lines[first + index], kLineRecordBytes);
        }
        out.WriteBytes(batch, take * kLineRecordBytes);
    }
}

}  // namespace

// A code read as unsigned: a negative one is above every code a dictionary can hold, so the
// highest code alone tells whether all of them are in the dictionary.
struct LineCodeRange {
    std::uint16_t highest = 0;
};

namespace {

template <typename Value>
Value Load(const std::uint8_t* bytes) {
    Value value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::uint16_t Unsigned(std::int16_t code) {
    return static_cast<std::uint16_t>(code);
}

// The lines are unpacked straight from the reader's bytes, and their codes noted on the way,
// so the opened lines are walked once. Every field comes from the stream's bytes, never read
// back from the line just written, and a running maximum per field keeps the steps apart.
void ReadLines(ArchiveReader& in, std::uint64_t count, MonthArray& lines, LineCodeRange& codes) {
    std::uint16_t high[4] = {codes.highest, 0, 0, 0};
    while (count > 0) {
        std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, kLinesPerBatch));
        const std::uint8_t* record = in.View(take * kLineRecordBytes);
        for (std::size_t index = 0; index < take; ++index, record += kLineRecordBytes) {
            std::int16_t code[4];
            std::memcpy(code, record + 8, sizeof code);
            LineRecord& line = lines.emplace_back();
            line.amount = Load<double>(record);
            line.debitKamoku = code[0];
            line.debitTekiyo = code[1];
            line.creditKamoku = code[2];
            line.creditTekiyo = code[3];
            line.date = Load<std::int16_t>(record + 16);
            for (int field = 0; field < 4; ++field) {
                high[field] = std::max(high[field], Unsigned(code[field]));
            }
        }
        count -= take;
    }
    codes.highest = std::max({high[0], high[1], high[2], high[3]});
}

void WriteMonth(ArchiveWriter& out, const MonthArray& lines) {
    out.WriteI16(static_cast<std::int16_t>(static_cast<int>(lines.size()) - 1));
    WriteLines(out, lines);
}

// Any negative upper bound, not only -1, reads as a month without lines.
MonthArray ReadMonth(ArchiveReader& in, LineCodeRange& codes) {
    int upperBound = in.ReadI16();
    MonthArray lines;
    if (upperBound < 0) {
        return lines;
    }
    std::uint64_t count = static_cast<std::uint64_t>(upperBound) + 1;
    in.Require(count * kLineRecordBytes);
    lines.reserve(count);
    ReadLines(in, count, lines, codes);
    return lines;
}

}  // namespace

void Book::Serialize(ArchiveWriter& out) const {
    out.WriteI16(static_cast<std::int16_t>(GetYearUpperBound()));
    for (const YearBook& book : years_) {
        out.WriteI16(static_cast<std::int16_t>(book.year));
        for (const MonthArray& lines : book.months) {
            WriteMonth(out, lines);
        }
    }
    dic_.Serialize(out);
}

// Years must come distinct and ascending, as every writer puts them; any other order would
// break the lookups that rely on it, so it is refused as a damaged file.
std::vector<Book::YearBook> Book::ReadYears(ArchiveReader& in, LineCodeRange& codes) {
    int upperBound = in.ReadI16();
    std::vector<YearBook> years;
    if (upperBound < 0) {
        return years;
    }
    std::uint64_t count = static_cast<std::uint64_t>(upperBound) + 1;
    in.Require(count * kSmallestYearBytes);
    years.reserve(count);
    for (std::uint64_t index = 0; index < count; ++index) {
        YearBook book;
        book.year = in.ReadI16();
        if (book.year < kFirstBookYear || book.year > kLastBookYear) {
            throw FormatError("year outside 1..9999");
        }
        if (!years.empty() && book.year <= years.back().year) {
            throw FormatError("years not in ascending order");
        }
        for (MonthArray& lines : book.months) {
            lines = ReadMonth(in, codes);
        }
        years.push_back(std::move(book));
    }
    return years;
}

// Every code a line holds must name a code of the dictionary; a damaged code would otherwise
// end the program at the first screen or aggregation that looks it up.
void Book::CheckLineCodes(const LineCodeRange& codes, int upperBound) {
    if (codes.highest > std::min(upperBound, int{INT16_MAX})) {
        throw FormatError("line code outside the dictionary");
    }
}

void Book::Load(ArchiveReader& in) {
    LineCodeRange codes;
    std::vector<YearBook> years = ReadYears(in, codes);
    Dic dic;
    dic.Load(in);
    CheckLineCodes(codes, dic.GetUpperBound());
    // A dictionary tree the aggregation order cannot number would end the program at the
    // first screen update; such a file is refused here with the diagnostic's tag.
    if (std::optional<std::vector<std::string>> broken = SyukeiSequence().TryBuild(dic)) {
        throw DiagnosedFormatError(std::move(*broken));
    }
    // Taken over only once the whole file has read, so a damaged file leaves nothing behind.
    years_ = std::move(years);
    dic_ = std::move(dic);
    NoteChange(false);
}

}  // namespace ledgora
