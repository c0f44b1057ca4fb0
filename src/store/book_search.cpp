// Finding and replacing dictionary codes in the lines of every year.
#include "store/book.h"

#include <optional>
#include <tuple>

#include "platform/fatal.h"
#include "platform/prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Finds where dictionary codes are used in the journal lines, to tell whether a code is free, to
// search for its next use and to replace it. The two read-only tasks share one walk in book order
// that stops as soon as its callback returns true. The search makes up to two such walks, one
// onward from the start position and one from the beginning back to it. Replacing has a loop of
// its own, because it writes to the lines and records every field.
constexpr int kNoMatch = -1;

// Calls visit(year, month, index, line) for every line in book order until it returns true.
template <typename Years, typename Visit>
bool VisitLines(const Years& years, Visit&& visit) {
    // Years are stored ascending, so lines come in the same order CompareToStart ranks them;
    // FindUpToStart relies on this to stop early.
    for (const auto& book : years) {
        for (int month = 1; month <= 12; ++month) {
            const MonthArray& lines = book.months[month - 1];
            for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
                if (visit(book.year, month, index, lines[index])) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool UsesCode(const LineRecord& line, int code) {
    return line.debitKamoku == code || line.creditKamoku == code || line.debitTekiyo == code ||
           line.creditTekiyo == code;
}

// The first column using the code, accounts before descriptions.
int MatchWholeLine(const LineRecord& line, int code) {
    if (line.debitKamoku == code) {
        return kColDebitKamoku;
    }
    if (line.creditKamoku == code) {
        return kColCreditKamoku;
    }
    if (line.debitTekiyo == code) {
        return kColDebitTekiyo;
    }
    return line.creditTekiyo == code ? kColCreditTekiyo : kNoMatch;
}

// The first column right of the start column using the code, in column order.
int MatchAfterColumn(const LineRecord& line, int column, int code) {
    // The comparison is strict, so searching again from the last hit moves past it instead of
    // returning it again.
    if (column < kColDebitKamoku && line.debitKamoku == code) {
        return kColDebitKamoku;
    }
    if (column < kColDebitTekiyo && line.debitTekiyo == code) {
        return kColDebitTekiyo;
    }
    if (column < kColCreditKamoku && line.creditKamoku == code) {
        return kColCreditKamoku;
    }
    if (column < kColCreditTekiyo && line.creditTekiyo == code) {
        return kColCreditTekiyo;
    }
    return kNoMatch;
}

// -1, 0 or 1 as the line lies before, on or after the start line.
int CompareToStart(int year, int month, int index, const BookPosition& start) {
    auto here = std::tie(year, month, index);
    auto there = std::tie(start.year, start.month, start.line);
    return here < there ? -1 : (here == there ? 0 : 1);
}

// A template because YearBook is private to Book, so a free function cannot name the type of the
// years.
template <typename Years>
std::optional<BookPosition> FindFromStart(const Years& years, const BookPosition& start, int code) {
    std::optional<BookPosition> found;
    VisitLines(years, [&](int year, int month, int index, const LineRecord& line) {
        int order = CompareToStart(year, month, index, start);
        if (order < 0) {
            return false;
        }
        int column =
            order == 0 ? MatchAfterColumn(line, start.column, code) : MatchWholeLine(line, code);
        if (column != kNoMatch) {
            found = BookPosition{year, month, index, column};
        }
        return found.has_value();
    });
    return found;
}

// The wrapped-around pass: from the first line up to and including the start line.
template <typename Years>
std::optional<BookPosition> FindUpToStart(const Years& years, const BookPosition& start, int code) {
    std::optional<BookPosition> found;
    VisitLines(years, [&](int year, int month, int index, const LineRecord& line) {
        // Returning true here only ends the walk; found stays empty, and no later line could lie
        // before the start.
        if (CompareToStart(year, month, index, start) > 0) {
            return true;
        }
        // The start line is matched whole, so the hit can be the start position itself when that
        // is the code's only use.
        int column = MatchWholeLine(line, code);
        if (column != kNoMatch) {
            found = BookPosition{year, month, index, column};
        }
        return found.has_value();
    });
    return found;
}

int ReplaceField(std::int16_t& field, int oldCode, int newCode) {
    if (field != oldCode) {
        return 0;
    }
    field = static_cast<std::int16_t>(newCode);
    return 1;
}

}  // namespace

// Returns true with text empty when no line uses the code; otherwise text gets the date of the
// first line that does.
bool Book::IsDicCodeFree(int code, std::string& text) const {
    if (code == 0) {
        Fatal("Book:IsDicCodeFree:Code == 0");
    }
    text.clear();
    return !VisitLines(years_, [&](int year, int, int, const LineRecord& line) {
        if (!UsesCode(line, code)) {
            return false;
        }
        text = std::to_string(year) + "年"_j + std::to_string(line.Month()) + "月"_j +
               std::to_string(line.Day()) + "日"_j;
        return true;
    });
}

// An all-zero start lies before every line, so the first pass then covers the whole book. A
// declined wrap and an unused code both return the all-zero position, and the caller cannot tell
// them apart by the result.
BookPosition Book::FindCode(const BookPosition& start, int code, Prompter& prompter) const {
    if (std::optional<BookPosition> ahead = FindFromStart(years_, start, code)) {
        return *ahead;
    }
    if (std::optional<BookPosition> behind = FindUpToStart(years_, start, code)) {
        // Asked only once a hit is known to exist, so agreeing to wrap always leads to a position.
        bool wrap = prompter.AskYesNo("仕訳帳の最後まで検索しました。\n最初から検索しますか？"_j);
        return wrap ? *behind : BookPosition{};
    }
    prompter.Notice("この項目"_j + "(" + dic_.GetAtStringByCode(code) + ")" +
                    "は使われていません。"_j);
    return BookPosition{};
}

// Returns the number of fields changed, not lines: a line naming the old code on both sides counts
// 2.
int Book::ReplaceCode(int oldCode, int newCode) {
    static constexpr int kCodeColumns[] = {kColDebitKamoku, kColCreditKamoku, kColDebitTekiyo,
                                           kColCreditTekiyo};
    int replaced = 0;
    for (YearBook& book : years_) {
        for (int month = 1; month <= 12; ++month) {
            MonthArray& lines = book.months[month - 1];
            for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
                for (int column : kCodeColumns) {
                    std::int16_t& field = *LineCodeField(lines[line], column);
                    if (ReplaceField(field, oldCode, newCode) != 0) {
                        // Recorded field by field, so undo puts back just the fields changed here
                        // and not others that already held the new code.
                        RecordField(book.year, month, line, column, oldCode, newCode);
                        ++replaced;
                    }
                }
            }
        }
    }
    // One NoteChange covers the whole replace, so ChangeCount rises by one however many fields
    // changed; without a match, the pending flag and the revision stay untouched.
    if (replaced > 0) {
        NoteChange();
    }
    return replaced;
}

}  // namespace ledgora
