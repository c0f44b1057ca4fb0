// The years block of the data file, followed by the dictionary block.
#include "store/book.h"

#include <algorithm>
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

void PackLine(char* bytes, const LineRecord& line) {
    std::memcpy(bytes, &line.amount, 8);
    std::memcpy(bytes + 8, &line.debitKamoku, 2);
    std::memcpy(bytes + 10, &line.debitTekiyo, 2);
    std::memcpy(bytes + 12, &line.creditKamoku, 2);
    std::memcpy(bytes + 14, &line.creditTekiyo, 2);
    std::memcpy(bytes + 16, &line.date, 2);
}

void WriteLines(ArchiveWriter& out, const MonthArray& lines) {
    char batch[kLinesPerBatch * kLineRecordBytes];
    for (std::size_t first = 0; first < lines.size(); first += kLinesPerBatch) {
        std::size_t take = std::min(lines.size() - first, kLinesPerBatch);
        for (std::size_t index = 0; index < take; ++index) {
            PackLine(batch + index * kLineRecordBytes, lines[first + index]);
        }
        out.WriteBytes(batch, take * kLineRecordBytes);
    }
}

LineRecord UnpackLine(const char* bytes) {
    LineRecord line;
    std::memcpy(&line.amount, bytes, 8);
    std::memcpy(&line.debitKamoku, bytes + 8, 2);
    std::memcpy(&line.debitTekiyo, bytes + 10, 2);
    std::memcpy(&line.creditKamoku, bytes + 12, 2);
    std::memcpy(&line.creditTekiyo, bytes + 14, 2);
    std::memcpy(&line.date, bytes + 16, 2);
    return line;
}

void ReadLines(ArchiveReader& in, std::uint64_t count, MonthArray& lines) {
    char batch[kLinesPerBatch * kLineRecordBytes];
    while (count > 0) {
        std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, kLinesPerBatch));
        in.ReadBytes(batch, take * kLineRecordBytes);
        for (std::size_t index = 0; index < take; ++index) {
            lines.push_back(UnpackLine(batch + index * kLineRecordBytes));
        }
        count -= take;
    }
}

void WriteMonth(ArchiveWriter& out, const MonthArray& lines) {
    out.WriteI16(static_cast<std::int16_t>(static_cast<int>(lines.size()) - 1));
    WriteLines(out, lines);
}

// Any negative upper bound, not only -1, reads as a month without lines.
MonthArray ReadMonth(ArchiveReader& in) {
    int upperBound = in.ReadI16();
    MonthArray lines;
    if (upperBound < 0) {
        return lines;
    }
    std::uint64_t count = static_cast<std::uint64_t>(upperBound) + 1;
    in.Require(count * kLineRecordBytes);
    lines.reserve(count);
    ReadLines(in, count, lines);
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
std::vector<Book::YearBook> Book::ReadYears(ArchiveReader& in) {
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
            lines = ReadMonth(in);
        }
        years.push_back(std::move(book));
    }
    return years;
}

// Every code a line holds must name a code of the dictionary; a damaged code would otherwise
// end the program at the first screen or aggregation that looks it up.
void Book::CheckLineCodes(const std::vector<YearBook>& years, int upperBound) {
    auto valid = [upperBound](int code) { return code >= 0 && code <= upperBound; };
    for (const YearBook& book : years) {
        for (const MonthArray& lines : book.months) {
            for (const LineRecord& line : lines) {
                if (!valid(line.debitKamoku) || !valid(line.debitTekiyo) ||
                    !valid(line.creditKamoku) || !valid(line.creditTekiyo)) {
                    throw FormatError("line code outside the dictionary");
                }
            }
        }
    }
}

void Book::Load(ArchiveReader& in) {
    std::vector<YearBook> years = ReadYears(in);
    Dic dic;
    dic.Load(in);
    CheckLineCodes(years, dic.GetUpperBound());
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
