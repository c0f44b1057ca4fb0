// The years block of the data file, followed by the dictionary block.
#include "store/book.h"

#include <algorithm>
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

// A batch read is unpacked in short steps, each step's codes checked just before its lines are
// made: the check then runs while the stores of the step before still go out to memory, so it
// costs next to nothing, where one walk over the whole batch first costs a tenth of the open.
constexpr std::size_t kLinesPerStep = 32;

// A line in memory starts with the fields of its record, in the record's order, so a record
// is the first bytes of its line.
static_assert(offsetof(LineRecord, amount) == 0 && offsetof(LineRecord, debitKamoku) == 8 &&
              offsetof(LineRecord, debitTekiyo) == 10 && offsetof(LineRecord, creditKamoku) == 12 &&
              offsetof(LineRecord, creditTekiyo) == 14 && offsetof(LineRecord, date) == 16 &&
              kLineRecordBytes == 18);

void WriteLines(ArchiveWriter& out, const MonthArray& lines) {
    for (std::size_t first = 0; first < lines.size(); first += kLinesPerBatch) {
        std::size_t take = std::min(lines.size() - first, kLinesPerBatch);
        char* batch = out.Space(take * kLineRecordBytes);
        for (std::size_t index = 0; index < take; ++index) {
            std::memcpy(batch + index * kLineRecordBytes, &lines[first + index], kLineRecordBytes);
        }
    }
}

}  // namespace

// A code read as unsigned: a negative one is above every code a dictionary can hold, so the
// highest code alone tells whether all of them are in the dictionary.
struct LineCodeRange {
    std::uint16_t highest = 0;
};

namespace {

// Eight 16-bit words, which the compiler keeps in one vector register where the machine has them.
using CodeWords = std::uint16_t __attribute__((vector_size(16)));

// The codes of two records side by side: the 16 bytes from the first one's codes hold them in
// their low half, the 16 bytes from the second record's start hold its codes in their high half.
CodeWords CodesOfPair(const std::uint8_t* record) {
    CodeWords first;
    CodeWords second;
    std::memcpy(&first, record + offsetof(LineRecord, debitKamoku), sizeof first);
    std::memcpy(&second, record + kLineRecordBytes, sizeof second);
    return __builtin_shufflevector(first, second, 0, 1, 2, 3, 12, 13, 14, 15);
}

CodeWords Higher(CodeWords left, CodeWords right) {
    return left > right ? left : right;
}

// The highest of the records' codes, each read as unsigned: four records at a time, in two
// running maxima so that one does not wait on the other.
std::uint16_t HighestCode(const std::uint8_t* records, std::size_t count) {
    CodeWords high[2] = {};
    std::size_t index = 0;
    for (; index + 4 <= count; index += 4) {
        const std::uint8_t* record = records + index * kLineRecordBytes;
        high[0] = Higher(high[0], CodesOfPair(record));
        high[1] = Higher(high[1], CodesOfPair(record + 2 * kLineRecordBytes));
    }
    CodeWords both = Higher(high[0], high[1]);
    std::uint16_t highest = 0;
    for (int word = 0; word < 8; ++word) {
        highest = std::max(highest, static_cast<std::uint16_t>(both[word]));
    }
    for (; index < count; ++index) {
        std::uint16_t code[4];
        std::memcpy(code, records + index * kLineRecordBytes + offsetof(LineRecord, debitKamoku),
                    sizeof code);
        highest = std::max({highest, code[0], code[1], code[2], code[3]});
    }
    return highest;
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
        for (std::size_t first = 0; first < take; first += kLinesPerStep) {
            std::size_t step = std::min(kLinesPerStep, take - first);
            const std::uint8_t* from = record + first * kLineRecordBytes;
            codes.highest = std::max(codes.highest, HighestCode(from, step));
            lines.insert(lines.end(), RecordLines(from),
                         RecordLines(from + step * kLineRecordBytes));
        }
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
