// What the journal store changed, as old and new values, so a step of the edit history can undo it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/line_record.h"

namespace ledgora {

using MonthArray = std::vector<LineRecord>;
using YearMonths = std::array<MonthArray, 12>;

enum class BookChangeKind : std::uint8_t {
    Field,       // a date or code field: before and after
    Amount,      // an amount: the pair at `payload` in amounts
    InsertLine,  // the line at `payload` in lines; before = the month's length before
    RemoveLine,  // the removed line at `payload` in lines
    SortMonth,   // the month's lines before the sort at `payload` in months
    CreateYear,  // an empty year was created
    RemoveYear,  // the year's months at `payload` in years
};

// One change, small enough that a replace over a million lines costs 20 bytes per field.
struct BookChange {
    BookChangeKind kind = BookChangeKind::Field;
    std::uint8_t month = 0;
    std::uint8_t column = 0;
    std::int32_t year = 0;
    std::int32_t line = 0;
    std::int16_t before = 0;
    std::int16_t after = 0;
    std::uint32_t payload = 0;
};

// The changes in the order they were made, with the bulky values kept beside them.
struct BookChangeLog {
    std::vector<BookChange> changes;
    std::vector<double> amounts;  // before, after for each Amount change
    std::vector<LineRecord> lines;
    std::vector<MonthArray> months;
    std::vector<YearMonths> years;

    bool Empty() const { return changes.empty(); }
    void Append(BookChangeLog&& later);
    std::size_t MemoryBytes() const;
};

}  // namespace ledgora
