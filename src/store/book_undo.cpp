// Recording the journal store's changes for the edit history, and undoing and redoing them.
#include "store/book.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ledgora {
namespace {

// Keeps a log of edits precise enough to run in both directions. The Record functions append one
// BookChange per edit: small values sit in the entry itself, while amounts and whole lines go to
// side vectors that its payload indexes. RevertChange and ReapplyChange are mirror images, one
// case per kind, so a new kind needs both plus a recorder. Line indexes in an entry hold only in
// the state its neighbours left, so a log must be undone newest first and redone oldest first.
std::int16_t* FieldOf(LineRecord& line, int column) {
    return column == kColDate ? &line.date : LineCodeField(line, column);
}

}  // namespace

void Book::RecordField(int year, int month, int line, int column, int before, int after) {
    // An assignment that leaves the value as it was makes no entry, so it cannot turn into an undo
    // step that does nothing.
    if (recording_.log == nullptr || before == after) {
        return;
    }
    recording_.log->changes.push_back({.kind = BookChangeKind::Field,
                                       .month = static_cast<std::uint8_t>(month),
                                       .column = static_cast<std::uint8_t>(column),
                                       .year = year,
                                       .line = line,
                                       .before = static_cast<std::int16_t>(before),
                                       .after = static_cast<std::int16_t>(after)});
}

void Book::RecordAmount(int year, int month, int line, double before, double after) {
    // Compared bit for bit, so that a change between 0 and -0 or of a NaN is kept too.
    if (recording_.log == nullptr ||
        std::bit_cast<std::uint64_t>(before) == std::bit_cast<std::uint64_t>(after)) {
        return;
    }
    // Each change stores a pair, and the payload is the index of its first half, so the size must
    // be read before the two pushes. With four amounts already stored the payload is 4: undo reads
    // element 4, redo element 5.
    std::vector<double>& amounts = recording_.log->amounts;
    recording_.log->changes.push_back({.kind = BookChangeKind::Amount,
                                       .month = static_cast<std::uint8_t>(month),
                                       .column = kColAmount,
                                       .year = year,
                                       .line = line,
                                       .payload = static_cast<std::uint32_t>(amounts.size())});
    amounts.push_back(before);
    amounts.push_back(after);
}

// For InsertLine, before must be the month's line count ahead of the insertion, since undo
// compares the line index with it. The payload is taken before the record is pushed, so it points
// at that record.
void Book::RecordLine(BookChangeKind kind, int year, int month, int line, int before,
                      const LineRecord& record) {
    if (recording_.log == nullptr) {
        return;
    }
    recording_.log->changes.push_back(
        {.kind = kind,
         .month = static_cast<std::uint8_t>(month),
         .year = year,
         .line = line,
         .before = static_cast<std::int16_t>(before),
         .payload = static_cast<std::uint32_t>(recording_.log->lines.size())});
    recording_.log->lines.push_back(record);
}

// Keeps years_ ascending, provided it already is: with 2019, 2020 and 2022 present, 2021 lands in
// front of 2022. A year later than the rest finds no match and goes to the end.
void Book::InsertYear(YearBook book) {
    auto at = std::find_if(years_.begin(), years_.end(),
                           [&book](const YearBook& other) { return other.year >= book.year; });
    years_.insert(at, std::move(book));
}

void Book::RevertChange(const BookChangeLog& log, const BookChange& change) {
    switch (change.kind) {
        case BookChangeKind::Field:
            *FieldOf(SelectLine(change.year, change.month, change.line), change.column) =
                change.before;
            break;
        case BookChangeKind::Amount:
            SelectLine(change.year, change.month, change.line).amount = log.amounts[change.payload];
            break;
        case BookChangeKind::InsertLine: {
            MonthArray& lines = SelectMonth(change.year, change.month);
            if (change.line < change.before) {
                lines.erase(lines.begin() + change.line);
            } else {
                lines.resize(change.before);
            }
            break;
        }
        case BookChangeKind::RemoveLine: {
            MonthArray& lines = SelectMonth(change.year, change.month);
            // The line is copied out of the log, which stays intact, so the same log can be redone
            // and undone again.
            lines.insert(lines.begin() + change.line, log.lines[change.payload]);
            break;
        }
        case BookChangeKind::SortMonth:
            // A sorted month does not tell its former order, so undo puts back the full copy taken
            // before the sort.
            SelectMonth(change.year, change.month) = log.months[change.payload];
            break;
        case BookChangeKind::CreateYear:
            // The year goes with whatever it holds. Undo runs backwards, so entries recorded in it
            // after its creation have been reverted by now.
            std::erase_if(years_,
                          [&change](const YearBook& book) { return book.year == change.year; });
            break;
        case BookChangeKind::RemoveYear:
            InsertYear({change.year, log.years[change.payload]});
            break;
    }
}

void Book::ReapplyChange(const BookChangeLog& log, const BookChange& change) {
    switch (change.kind) {
        case BookChangeKind::Field:
            *FieldOf(SelectLine(change.year, change.month, change.line), change.column) =
                change.after;
            break;
        case BookChangeKind::Amount:
            // The new amount follows the old one, hence payload + 1.
            SelectLine(change.year, change.month, change.line).amount =
                log.amounts[change.payload + 1];
            break;
        case BookChangeKind::InsertLine: {
            MonthArray& lines = SelectMonth(change.year, change.month);
            // Pads the month with empty lines when the index lies past its end, as insert needs a
            // position within the vector. The max keeps a longer month from being cut.
            lines.resize(std::max<std::size_t>(lines.size(), change.line));
            lines.insert(lines.begin() + change.line, log.lines[change.payload]);
            break;
        }
        case BookChangeKind::RemoveLine: {
            MonthArray& lines = SelectMonth(change.year, change.month);
            lines.erase(lines.begin() + change.line);
            break;
        }
        case BookChangeKind::SortMonth:
            // The log has no sorted copy, so redo sorts again and relies on SortLines giving the
            // same order for the same lines.
            SortLines(SelectMonth(change.year, change.month), change.month);
            break;
        case BookChangeKind::CreateYear:
            // The year comes back empty; entries later in the log fill it again.
            InsertYear({change.year, {}});
            break;
        case BookChangeKind::RemoveYear:
            std::erase_if(years_,
                          [&change](const YearBook& book) { return book.year == change.year; });
            break;
    }
}

// Undo and redo must not record what they do, so the log is set aside while they work.
void Book::RevertChanges(const BookChangeLog& log) {
    BookChangeLog* attached = std::exchange(recording_.log, nullptr);
    for (auto change = log.changes.rbegin(); change != log.changes.rend(); ++change) {
        RevertChange(log, *change);
    }
    recording_.log = attached;
    // The revision is not wound back with the contents: an undo takes its number from
    // NextRevision, just as a redo does.
    revision_ = NextRevision();
}

void Book::ReapplyChanges(const BookChangeLog& log) {
    BookChangeLog* attached = std::exchange(recording_.log, nullptr);
    for (const BookChange& change : log.changes) {
        ReapplyChange(log, change);
    }
    recording_.log = attached;
    revision_ = NextRevision();
}

}  // namespace ledgora
