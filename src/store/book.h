// The journal store: years, twelve month arrays per year, and the lines of each month.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dic/dic.h"
#include "platform/canvas.h"
#include "store/book_change_log.h"
#include "store/line_record.h"
#include "store/syukei_params.h"
#include "store/syukei_sequence.h"

namespace ledgora {

class ArchiveReader;
class ArchiveWriter;
// The lowest and highest code the lines of a file name, noted as they are read.
struct LineCodeRange;
class Prompter;
class SideSums;

// The calendar years a book can hold; a file with any other year is refused as damaged.
constexpr int kFirstBookYear = 1;
constexpr int kLastBookYear = 9999;

// A position in the books; all zero means "none".
struct BookPosition {
    int year = 0;
    int month = 0;
    int line = 0;
    int column = 0;
    bool operator==(const BookPosition&) const = default;
};

struct BookRevision {
    std::uint64_t lines = 0;
    std::uint64_t dic = 0;
    bool operator==(const BookRevision&) const = default;
};

class Book {
public:
    Book() = default;

    Dic& GetDic() { return dic_; }
    const Dic& GetDic() const { return dic_; }

    // Creates the year with twelve empty months when absent: the one way a caller makes a
    // year without writing a line. Every read below is const and leaves the years as they are;
    // a write (SetAt, InsertLineAt, ...) creates the year it writes to.
    void LocateMonthArray(int year, int month);

    // Reads of one line; fatal for a month outside 1..12 or a line the month does not hold
    // (every line of an absent year).
    int GetAt(int year, int month, int line, int column) const;
    void SetAt(int year, int month, int line, int column, int value);
    // Re-dates a line as a display correction (the screen's empty line for typing): undo sees
    // it, but it is no change of the user's, so it neither sets the pending flag nor counts.
    void RedateQuietly(int year, int month, int line, int date);
    double GetAmountAt(int year, int month, int line) const;
    void SetAmountAt(int year, int month, int line, double amount);
    // Inserts an empty line with the date; false for line > 999 or a full month.
    bool InsertLineAt(int year, int month, int line, int date);
    void RemoveLineAt(int year, int month, int line);
    // -1 for a month without lines, an absent year included.
    int GetLineUpperBound(int year, int month) const;
    bool IsLineEmpty(int year, int month, int line) const;
    bool IsPeriodEmpty(int year, int firstMonth, int lastMonth) const;
    bool SortMonthByDate(int year, int month);

    int GetYearUpperBound() const;
    int GetYearAt(int index) const;
    int GetFirstYear() const;
    int GetLastYear() const;
    int GetNextYear(int year) const;
    int GetPrevYear(int year) const;
    bool HasYear(int year) const;
    void RemoveYear(int year);

    bool IsDicCodeFree(int code, std::string& text) const;
    BookPosition FindCode(const BookPosition& start, int code, Prompter& prompter) const;
    int ReplaceCode(int oldCode, int newCode);

    std::string GetDateText(int year, int month, int line) const;
    std::string GetAmountText(int year, int month, int line) const;
    const std::string& GetStringAt(int year, int month, int line, int column) const;
    const std::string& GetClassStringAt(int year, int month, int line, int column) const;
    Rgb GetColorAt(int year, int month, int line, int column) const;
    int GetKamokuSide(int debitKamoku, int creditKamoku) const;
    int GetKamokuSideAt(int year, int month, int line) const;

    bool IsModified() const { return modified_ || dic_.IsModified(); }
    // Counts every change that set the pending flag, so a step can tell whether it changed the
    // document even when the flag was already set.
    std::uint64_t ChangeCount() const { return changes_ + dic_.ChangeCount(); }
    // Stamps of the lines' and the dictionary's contents; equal stamps, equal contents.
    BookRevision Revision() const { return {revision_, dic_.Revision()}; }
    // True when the journal check passed on the contents of this revision.
    bool PassedSiwaketyoCheck() const { return checkedRevision_ == Revision(); }
    void NotePassedSiwaketyoCheck() const { checkedRevision_ = Revision(); }
    // The lines' amounts summed per side, month and year, kept until the lines change. Made at
    // the second ask on the same lines and null before: a ledger refreshed after every edit
    // reads the lines as it did, while one asked again on unchanged lines costs per month.
    const SideSums* KeptSideSums() const;
    void ClearModified();
    // Undo and redo set the pending flag so that the screens see the change; it counts as no
    // new change.
    void MarkRestored() {
        modified_ = true;
        revision_ = NextRevision();
    }

    // Rebuilds the aggregation order when the dictionary changed; fatal on a broken tree.
    void SetSyukeiSequence();
    const SyukeiSequence& GetSyukeiSequence() const { return sequence_; }

    // The parameters a new window of this book starts from; never saved.
    SyukeiParams& GetSpareParams() { return spareParams_; }

    // The data file: the years block followed by the dictionary block.
    void Serialize(ArchiveWriter& out) const;
    // Reads a whole file into this freshly constructed book; throws FormatError.
    void Load(ArchiveReader& in);

    // The lines of a month for read-only walks (aggregation, export); empty when absent.
    const MonthArray& MonthLines(int year, int month) const;

    // The edit history: while a log is attached, every change of the lines and years is
    // recorded into it (the dictionary has its own). A copy of a book records nothing.
    void AttachChangeLog(BookChangeLog* log) { recording_.log = log; }
    // Puts back what a log changed (in reverse order) or does it again, recording nothing and
    // leaving the pending modified flag alone.
    void RevertChanges(const BookChangeLog& log);
    void ReapplyChanges(const BookChangeLog& log);

private:
    struct YearBook {
        int year = 0;
        YearMonths months;
    };
    struct Recording {
        BookChangeLog* log = nullptr;
        Recording() = default;
        Recording(const Recording&) {}
        Recording& operator=(const Recording&) { return *this; }
    };
    void RecordField(int year, int month, int line, int column, int before, int after);
    void RecordAmount(int year, int month, int line, double before, double after);
    void RecordLine(BookChangeKind kind, int year, int month, int line, int before,
                    const LineRecord& record);
    void RevertChange(const BookChangeLog& log, const BookChange& change);
    void ReapplyChange(const BookChangeLog& log, const BookChange& change);
    void InsertYear(YearBook book);
    bool SortLines(MonthArray& lines, int month);
    // A format error when a line names a code outside the dictionary.
    static void CheckLineCodes(const LineCodeRange& codes, int upperBound);

    YearBook& FindOrCreateYear(int year);
    const YearBook* FindYear(int year) const;
    // The month array an operation works on; returned rather than kept, so no stored
    // reference can outlive an insertion or removal of a year.
    MonthArray& SelectMonth(int year, int month);
    LineRecord& SelectLine(int year, int month, int line);
    // The line for a read, without creating its year.
    const LineRecord& LineAt(int year, int month, int line) const;
    static void CheckLine(const MonthArray& lines, int line);
    static std::vector<YearBook> ReadYears(ArchiveReader& in, LineCodeRange& codes);
    // Every write of the years and lines ends here: a new stamp, and the pending flag
    // unless the write is one that leaves the document unmodified (a new year, a new line).
    void NoteChange(bool marksModified = true) {
        revision_ = NextRevision();
        modified_ = modified_ || marksModified;
        changes_ += marksModified ? 1 : 0;
    }

    std::vector<YearBook> years_;  // ascending by year, each year once
    Dic dic_;
    SyukeiSequence sequence_;
    SyukeiParams spareParams_;
    bool modified_ = false;
    std::uint64_t changes_ = 0;
    Recording recording_;
    std::uint64_t revision_ = NextRevision();
    mutable BookRevision checkedRevision_;
    mutable std::shared_ptr<const SideSums> sideSums_;
    mutable std::uint64_t sideSumsRevision_ = 0;
    mutable std::uint64_t sideSumsAsked_ = 0;  // the lines' stamp at the last ask
};

}  // namespace ledgora
