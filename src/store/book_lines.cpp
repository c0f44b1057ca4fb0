// Inserting, removing and sorting the lines of a month, and the emptiness of a period.
#include "store/book.h"

#include <algorithm>

#include "platform/fatal.h"

namespace ledgora {
namespace {

// Orders a book month's lines: the previous calendar month's dates first, then its own.
int SortKey(const LineRecord& line, int bookMonth) {
    int month = line.Month();
    int offset = month > bookMonth ? month - bookMonth : month - bookMonth + 12;
    return offset * 256 + line.Day();
}

}  // namespace

bool Book::InsertLineAt(int year, int month, int line, int date) {
    if (line < 0) {
        Fatal("Book:InsertLineAt:Line < 0");
    }
    MonthArray& lines = SelectMonth(year, month);
    if (line >= kMaxLinesPerMonth || static_cast<int>(lines.size()) >= kMaxLinesPerMonth) {
        return false;
    }
    LineRecord inserted;
    inserted.date = static_cast<std::int16_t>(date);
    RecordLine(BookChangeKind::InsertLine, year, month, line, static_cast<int>(lines.size()),
               inserted);
    NoteChange(false);
    if (line < static_cast<int>(lines.size())) {
        lines.insert(lines.begin() + line, inserted);
        return true;
    }
    lines.resize(line);
    lines.push_back(inserted);
    return true;
}

void Book::RemoveLineAt(int year, int month, int line) {
    MonthArray& lines = SelectMonth(year, month);
    CheckLine(lines, line);
    RecordLine(BookChangeKind::RemoveLine, year, month, line, 0, lines[line]);
    lines.erase(lines.begin() + line);
    NoteChange();
}

int Book::GetLineUpperBound(int year, int month) const {
    return static_cast<int>(MonthLines(year, month).size()) - 1;
}

bool Book::IsLineEmpty(int year, int month, int line) const {
    return LineAt(year, month, line).IsEmpty();
}

bool Book::IsPeriodEmpty(int year, int firstMonth, int lastMonth) const {
    if (!HasYear(year)) {
        return true;
    }
    for (int month = firstMonth; month <= lastMonth; ++month) {
        const MonthArray& lines = MonthLines(year, month);
        if (lines.size() > 1 || (lines.size() == 1 && !lines.front().IsEmpty())) {
            return false;
        }
    }
    return true;
}

// A stable sort moves a line exactly when the order is not already ascending, and sorting the
// same lines again gives the same order, which is how a sort is redone.
bool Book::SortLines(MonthArray& lines, int month) {
    auto before = [month](const LineRecord& a, const LineRecord& b) {
        return SortKey(a, month) < SortKey(b, month);
    };
    if (std::is_sorted(lines.begin(), lines.end(), before)) {
        return false;
    }
    std::stable_sort(lines.begin(), lines.end(), before);
    return true;
}

bool Book::SortMonthByDate(int year, int month) {
    MonthArray& lines = SelectMonth(year, month);
    MonthArray unsorted = recording_.log != nullptr ? lines : MonthArray();
    if (!SortLines(lines, month)) {
        return false;
    }
    if (recording_.log != nullptr) {
        recording_.log->changes.push_back(
            {.kind = BookChangeKind::SortMonth,
             .month = static_cast<std::uint8_t>(month),
             .year = year,
             .payload = static_cast<std::uint32_t>(recording_.log->months.size())});
        recording_.log->months.push_back(std::move(unsorted));
    }
    NoteChange();
    return true;
}

}  // namespace ledgora
