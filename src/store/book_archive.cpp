// The years block of the data file, followed by the dictionary block.
#include "store/book.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>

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

// Eight line records are 72 words; the mask keeps the four code words of each and zeroes the
// amount and date words, so a maximum over whole groups is a maximum over the codes alone.
constexpr std::size_t kGroupLines = 8;
constexpr std::size_t kGroupWords = kGroupLines * kLineRecordBytes / 2;
constexpr std::array<std::uint16_t, kGroupWords> kCodeWordMask = [] {
    std::array<std::uint16_t, kGroupWords> mask{};
    for (std::size_t word = 0; word < kGroupWords; ++word) {
        std::size_t inRecord = word % (kLineRecordBytes / 2);
        mask[word] = inRecord >= 4 && inRecord < 8 ? 0xFFFF : 0;
    }
    return mask;
}();

std::uint16_t HighestCodeOfGroups(const std::uint8_t* records, std::size_t groups) {
    std::uint16_t high[kGroupWords] = {};
    for (std::size_t group = 0; group < groups; ++group) {
        const std::uint8_t* bytes = records + group * kGroupLines * kLineRecordBytes;
        for (std::size_t word = 0; word < kGroupWords; ++word) {
            std::uint16_t value;
            std::memcpy(&value, bytes + word * 2, sizeof value);
            high[word] =
                std::max(high[word], static_cast<std::uint16_t>(value & kCodeWordMask[word]));
        }
    }
    return *std::max_element(high, high + kGroupWords);
}

// The highest of the records' codes, each read as unsigned.
std::uint16_t HighestCode(const std::uint8_t* records, std::size_t count) {
    std::size_t grouped = count / kGroupLines * kGroupLines;
    std::uint16_t high = HighestCodeOfGroups(records, count / kGroupLines);
    for (std::size_t index = grouped; index < count; ++index) {
        std::uint16_t code[4];
        std::memcpy(code, records + index * kLineRecordBytes + 8, sizeof code);
        high = std::max({high, code[0], code[1], code[2], code[3]});
    }
    return high;
}

// Walks a run of records as the lines they hold, so that a month's store is built from them with
// each line written once, by one 16-byte and one 2-byte copy.
class RecordLines {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = LineRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const LineRecord*;
    using reference = LineRecord;

    explicit RecordLines(const std::uint8_t* record) : record_(record) {}
    LineRecord operator*() const {
        LineRecord line;
        std::memcpy(static_cast<void*>(&line), record_, offsetof(LineRecord, date));
        std::memcpy(&line.date, record_ + offsetof(LineRecord, date), sizeof line.date);
        return line;
    }
    RecordLines& operator++() {
        record_ += kLineRecordBytes;
        return *this;
    }
    RecordLines operator++(int) {
        RecordLines before = *this;
        ++*this;
        return before;
    }
    bool operator==(const RecordLines&) const = default;

private:
    const std::uint8_t* record_;
};

void ReadLines(ArchiveReader& in, std::uint64_t count, MonthArray& lines, LineCodeRange& codes) {
    lines.reserve(static_cast<std::size_t>(count));
    while (count > 0) {
        std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, kLinesPerBatch));
        const std::uint8_t* record = in.View(take * kLineRecordBytes);
        codes.highest = std::max(codes.highest, HighestCode(record, take));
        lines.insert(lines.end(), RecordLines(record),
                     RecordLines(record + take * kLineRecordBytes));
        count -= take;
    }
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
