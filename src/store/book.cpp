// The journal store's year list, month selection and field access.
#include "store/book.h"

#include <algorithm>

#include "platform/fatal.h"
#include "store/side_sums.h"

namespace ledgora {
namespace {

// A book may hold a million lines, so a line must carry no more than its fields.
static_assert(sizeof(LineRecord) <= 24);

// The date or code field of a column, or fatal under the tag for any other column.
template <class Line>
auto& FieldOrFatal(Line& line, int column, const char* tag) {
    // Returns a reference into the line itself, so SetAt can write through it; for a const line
    // the same code gives GetAt a const reference.
    if (column == kColDate) {
        return line.date;
    }
    auto* field = LineCodeField(line, column);
    if (field == nullptr) {
        // The dereference below relies on Fatal not returning.
        Fatal(tag);
    }
    return *field;
}

void CheckMonth(int month) {
    if (month < 1 || month > 12) {
        Fatal("LocateMonthArray:InvalidMonth");
    }
}

}  // namespace

Book::YearBook& Book::FindOrCreateYear(int year) {
    // years_ is kept in ascending order, so the first year not below the wanted one is either that
    // year or the place to insert it. With 2024 and 2026 present, asking for 2025 stops at 2026
    // and inserts before it.
    auto at = std::find_if(years_.begin(), years_.end(),
                           [year](const YearBook& book) { return book.year >= year; });
    if (at != years_.end() && at->year == year) {
        return *at;
    }
    YearBook created;
    created.year = year;
    if (recording_.log != nullptr) {
        recording_.log->changes.push_back({.kind = BookChangeKind::CreateYear, .year = year});
    }
    NoteChange(false);
    return *years_.insert(at, std::move(created));
}

// Unlike FindOrCreateYear it leaves the book unchanged and gives null for a missing year.
const Book::YearBook* Book::FindYear(int year) const {
    for (const YearBook& book : years_) {
        if (book.year == year) {
            return &book;
        }
    }
    return nullptr;
}

MonthArray& Book::SelectMonth(int year, int month) {
    // Checked before the year is looked up, so an invalid month doesn't create a year.
    CheckMonth(month);
    return FindOrCreateYear(year).months[month - 1];
}

void Book::CheckLine(const MonthArray& lines, int line) {
    if (line < 0) {
        Fatal("LocateMonthArray:Line < 0");
    }
    // The cast keeps the comparison signed. In an empty month every line number is refused.
    if (line >= static_cast<int>(lines.size())) {
        Fatal("LocateMonthArray:Line > UpperBound");
    }
}

LineRecord& Book::SelectLine(int year, int month, int line) {
    MonthArray& lines = SelectMonth(year, month);
    CheckLine(lines, line);
    return lines[line];
}

const LineRecord& Book::LineAt(int year, int month, int line) const {
    // A missing year reads as an empty month, so asking for a line of it ends in CheckLine instead
    // of creating the year.
    const MonthArray& lines = MonthLines(year, month);
    CheckLine(lines, line);
    return lines[line];
}

void Book::LocateMonthArray(int year, int month) {
    // The result is dropped on purpose: what remains is the month check and the creation of a
    // missing year.
    SelectMonth(year, month);
}

int Book::GetAt(int year, int month, int line, int column) const {
    return FieldOrFatal(LineAt(year, month, line), column, "Book:GetAt:InvalidColumn");
}

void Book::SetAt(int year, int month, int line, int column, int value) {
    std::int16_t& field =
        FieldOrFatal(SelectLine(year, month, line), column, "Book:SetAt:InvalidColumn");
    // Must come before the assignment, while field still holds the old value. Fields have 16 bits,
    // so value has to lie between -32768 and 32767.
    RecordField(year, month, line, column, field, static_cast<std::int16_t>(value));
    field = static_cast<std::int16_t>(value);
    NoteChange();
}

void Book::RedateQuietly(int year, int month, int line, int date) {
    std::int16_t& field = SelectLine(year, month, line).date;
    RecordField(year, month, line, kColDate, field, static_cast<std::int16_t>(date));
    field = static_cast<std::int16_t>(date);
    // Passes false where SetAt uses the default; otherwise the date is recorded and stored in the
    // same way.
    NoteChange(false);
}

double Book::GetAmountAt(int year, int month, int line) const {
    return LineAt(year, month, line).amount;
}

void Book::SetAmountAt(int year, int month, int line, double amount) {
    LineRecord& record = SelectLine(year, month, line);
    // Recorded first, while record.amount is still the old amount.
    RecordAmount(year, month, line, record.amount, amount);
    record.amount = amount;
    NoteChange();
}

const SideSums* Book::KeptSideSums() const {
    if (sideSums_ && sideSumsRevision_ == revision_) {
        return sideSums_.get();
    }
    sideSums_.reset();
    // The sums are built only on the second request at an unchanged revision. If the book is at
    // revision 7, the first call notes 7 and returns null, the second builds them and later ones
    // return the kept object; a change in between starts this over. Callers must therefore be able
    // to work without the sums.
    if (sideSumsAsked_ != revision_) {
        sideSumsAsked_ = revision_;
        return nullptr;
    }
    sideSums_ = std::make_shared<const SideSums>(*this);
    sideSumsRevision_ = revision_;
    return sideSums_.get();
}

const MonthArray& Book::MonthLines(int year, int month) const {
    // Static, so that the reference returned for a missing year stays valid after the call.
    static const MonthArray kNoLines;
    CheckMonth(month);
    const YearBook* book = FindYear(year);
    return book != nullptr ? book->months[month - 1] : kNoLines;
}

int Book::GetYearUpperBound() const {
    // Gives -1 for a book without years, so a loop from 0 up to this bound doesn't run.
    return static_cast<int>(years_.size()) - 1;
}

int Book::GetYearAt(int index) const {
    if (index < 0 || index >= static_cast<int>(years_.size())) {
        Fatal("Book:GetYearAt:InvalidIndex");
    }
    return years_[index].year;
}

int Book::GetFirstYear() const {
    if (years_.empty()) {
        Fatal("Book:GetFirstYear:NoYear");
    }
    return years_.front().year;
}

int Book::GetLastYear() const {
    if (years_.empty()) {
        Fatal("Book:GetLastYear:NoYear");
    }
    return years_.back().year;
}

int Book::GetNextYear(int year) const {
    // Relies on the ascending order: the first larger year is the nearest. The given year needn't
    // exist: with 2024 and 2026, 2025 gives 2026, while 2026 has no successor and gives itself.
    for (const YearBook& book : years_) {
        if (book.year > year) {
            return book.year;
        }
    }
    return year;
}

int Book::GetPrevYear(int year) const {
    // Searches from the end, so the first smaller year is the nearest one; without one the given
    // year comes back.
    for (auto at = years_.rbegin(); at != years_.rend(); ++at) {
        if (at->year < year) {
            return at->year;
        }
    }
    return year;
}

bool Book::HasYear(int year) const {
    return FindYear(year) != nullptr;
}

void Book::RemoveYear(int year) {
    auto at = std::find_if(years_.begin(), years_.end(),
                           [year](const YearBook& book) { return book.year == year; });
    if (at != years_.end()) {
        if (recording_.log != nullptr) {
            // The payload is the index the months will get in the log's years, so it has to be
            // read before the push_back below; the first removed year gets 0.
            recording_.log->changes.push_back(
                {.kind = BookChangeKind::RemoveYear,
                 .year = year,
                 .payload = static_cast<std::uint32_t>(recording_.log->years.size())});
            // The months are moved into the log, not copied, which is fine because the year is
            // erased right after.
            recording_.log->years.push_back(std::move(at->months));
        }
        years_.erase(at);
    }
    // Called even when the year wasn't found.
    NoteChange();
}

void Book::ClearModified() {
    modified_ = false;
    // The dictionary keeps a modified flag of its own, so both have to be cleared.
    dic_.ClearModified();
}

void Book::SetSyukeiSequence() {
    // Does its work only after the dictionary's sequence has been marked dirty, so repeated calls
    // cost little.
    if (!dic_.IsSequenceDirty()) {
        return;
    }
    dic_.ClearSequenceDirty();
    dic_.FindSyukeiCodes();
    // Built last, from the dictionary as FindSyukeiCodes has left it.
    sequence_.Build(dic_);
}

}  // namespace ledgora
