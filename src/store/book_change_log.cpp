// Joining and sizing the journal store's change logs.
#include "store/book_change_log.h"

#include <iterator>

namespace ledgora {
namespace {

// Joins two change logs into one and estimates the memory a log holds. A change refers to its
// bulky values by index into a side table, so Append first moves the later tables behind the
// earlier ones and then shifts each later payload by the offset its table got. The changes keep
// the order they were made in, which undo walks backwards.
template <typename T>
std::uint32_t MoveAppend(std::vector<T>& into, std::vector<T>& from) {
    auto offset = static_cast<std::uint32_t>(into.size());
    into.insert(into.end(), std::make_move_iterator(from.begin()),
                std::make_move_iterator(from.end()));
    from.clear();
    return offset;
}

// Where the later log's payload index now lies in the joined side tables.
std::uint32_t PayloadOffset(BookChangeKind kind, std::uint32_t amounts, std::uint32_t lines,
                            std::uint32_t months, std::uint32_t years) {
    switch (kind) {
        case BookChangeKind::Amount:
            return amounts;
        case BookChangeKind::InsertLine:
        case BookChangeKind::RemoveLine:
            return lines;
        case BookChangeKind::SortMonth:
            return months;
        case BookChangeKind::RemoveYear:
            return years;
        // Field and CreateYear changes keep nothing in a side table, so their payload stays as it
        // is.
        default:
            return 0;
    }
}

std::size_t MonthBytes(const MonthArray& lines) {
    return lines.capacity() * sizeof(LineRecord);
}

}  // namespace

void BookChangeLog::Append(BookChangeLog&& later) {
    std::uint32_t amountBase = MoveAppend(amounts, later.amounts);
    std::uint32_t lineBase = MoveAppend(lines, later.lines);
    std::uint32_t monthBase = MoveAppend(months, later.months);
    std::uint32_t yearBase = MoveAppend(years, later.years);
    changes.reserve(changes.size() + later.changes.size());
    for (BookChange change : later.changes) {
        // With 6 values already in amounts, a later Amount change with payload 2 now points at 8,
        // where its before and after pair has moved.
        change.payload += PayloadOffset(change.kind, amountBase, lineBase, monthBase, yearBase);
        changes.push_back(change);
    }
    later.changes.clear();
}

std::size_t BookChangeLog::MemoryBytes() const {
    std::size_t bytes =
        changes.capacity() * sizeof(BookChange) + amounts.capacity() * sizeof(double) +
        lines.capacity() * sizeof(LineRecord) + months.capacity() * sizeof(MonthArray) +
        years.capacity() * sizeof(YearMonths);
    // The capacities above cover only the vector objects; the lines each month holds on the heap
    // are added here.
    for (const MonthArray& month : months) {
        bytes += MonthBytes(month);
    }
    for (const YearMonths& year : years) {
        for (const MonthArray& month : year) {
            bytes += MonthBytes(month);
        }
    }
    return bytes;
}

}  // namespace ledgora
