// Finding journal lines of every year by date and amount ranges, items, name text and their mix.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "store/line_record.h"

namespace ledgora {

class Book;
class Dic;

// Which side of a line an item condition looks at.
enum class SearchSide { Any, Debit, Credit };

// A calendar date as one comparable number: year × 10000 + month × 100 + day.
using DateKey = int;
constexpr DateKey MakeDateKey(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

// The conditions of one search; an absent bound, a code 0 and an empty text set no condition.
struct LineSearchConditions {
    std::optional<DateKey> dateFrom = {};
    std::optional<DateKey> dateTo = {};
    std::optional<double> amountMin = {};
    std::optional<double> amountMax = {};
    int kamoku = 0;  // an account code
    SearchSide kamokuSide = SearchSide::Any;
    int tekiyo = 0;  // a description code
    SearchSide tekiyoSide = SearchSide::Any;
    std::string text = {};  // code page 932; a part of an account or description name
    bool matchAny = false;  // any one condition suffices instead of all

    bool operator==(const LineSearchConditions&) const = default;
};

// One found line: where it is in the books and its calendar date.
struct FoundLine {
    int year = 0;   // the year of the book
    int month = 0;  // the book month 1..12
    int line = 0;
    DateKey date = 0;
    bool operator==(const FoundLine&) const = default;
};

// The calendar date of a line of a month book: the January book's December lines belong to
// the year before.
DateKey LineDateKey(int bookYear, int bookMonth, const LineRecord& line);

// Tests lines against the conditions; the name text is looked up once per dictionary code.
class LineMatcher {
public:
    LineMatcher(const Dic& dic, const LineSearchConditions& conditions);

    bool Matches(DateKey date, const LineRecord& line) const;
    // True when no condition is set, so that every non-empty line matches.
    bool IsEmpty() const { return conditionCount_ == 0; }

private:
    bool DateHolds(DateKey date) const;
    bool AmountHolds(double amount) const;
    bool KamokuHolds(const LineRecord& line) const;
    bool TekiyoHolds(const LineRecord& line) const;
    bool TextHolds(const LineRecord& line) const;
    bool HasText(int code) const;

    LineSearchConditions conditions_;
    // The bounds with an absent one widened to everything, so that "all" tests run straight.
    DateKey dateLow_;
    DateKey dateHigh_;
    double amountLow_;
    double amountHigh_;
    bool hasDate_ = false;
    bool hasAmount_ = false;
    bool hasText_ = false;
    int conditionCount_ = 0;
    std::vector<char> textCodes_;  // by code as 16 bits: its name holds the text
};

// Every non-empty line of every year that matches, in date order; lines of one date keep
// their order in the books.
std::vector<FoundLine> FindLines(const Book& book, const LineSearchConditions& conditions);

// True when the name holds the text as whole characters of code page 932.
bool NameContains(const std::string& name, const std::string& text);

}  // namespace ledgora
