// The date forms of bank and card statements: 2026/1/2, 2026-01-02, 20260102, 2026年1月2日,
// R8.1.2, R08/01/02, 令和8年1月2日, and month/day in a year given by the user.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

struct StatementDate {
    enum class State {
        None,  // no digits at all: a heading, footer or total row, not a transaction
        Bad,   // digits that make no date; reason says why
        Ok,
    } state = State::None;
    int year = 0;
    int month = 0;
    int day = 0;
    std::string_view reason;  // a fixed code page 932 text, for Bad
};

// Reads a code page 932 field; month/day alone takes defaultYear. A time after the date and a
// weekday in parentheses are ignored.
StatementDate ParseStatementDate(std::string_view field, int defaultYear);

// Days of the month in the proleptic Gregorian calendar.
int DaysInMonth(int year, int month);

}  // namespace ledgora
