// The fiscal year a statement covers: the one that contains the shown book.
#pragma once

namespace ledgora {

class Dic;

// A book month: calendar year and month book 1..12.
struct StatementMonth {
    int year = 0;
    int month = 0;
    bool operator==(const StatementMonth&) const = default;
};

// First and last book month of a statement, both inclusive.
struct StatementPeriodBounds {
    StatementMonth start;
    StatementMonth end;
    bool operator==(const StatementPeriodBounds&) const = default;
};

// The fiscal year by the settlement month (document setting 1) that holds the shown book.
StatementPeriodBounds StatementPeriod(const Dic& dic, int shownYear, int shownMonth);

}  // namespace ledgora
