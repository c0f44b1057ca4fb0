// The line search: per-line tests on precomputed name matches, a walk over every year, a sort.
#include "store/line_search.h"

#include <algorithm>
#include <cstdint>

#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Picks out the journal lines that meet a set of search conditions. FindLines builds one
// LineMatcher, which widens absent bounds to open ranges and checks the dictionary names for the
// text once, then walks the years and months of the book testing each line. A line gets its
// calendar date first, since both the date conditions and the final sort use that key. The table
// of text hits is fixed at construction, so a changed dictionary needs a new matcher.
bool SideHolds(SearchSide side, int code, int debit, int credit) {
    switch (side) {
        case SearchSide::Debit:
            return debit == code;
        case SearchSide::Credit:
            return credit == code;
        default:
            return debit == code || credit == code;
    }
}

}  // namespace

// A line dated 12/25 in the January book of 2025 gives 20241225; the same date in the December
// book gives 20251225.
DateKey LineDateKey(int bookYear, int bookMonth, const LineRecord& line) {
    int year = bookMonth == 1 && line.Month() == 12 ? bookYear - 1 : bookYear;
    return MakeDateKey(year, line.Month(), line.Day());
}

// Steps by whole characters because a second byte in code page 932 can equal an ASCII letter: ア is
// 0x83 0x41, and a bytewise search for "A" (0x41) would hit it. An empty text counts as not found.
bool NameContains(const std::string& name, const std::string& text) {
    if (text.empty() || text.size() > name.size()) {
        return false;
    }
    for (std::size_t at = 0; at + text.size() <= name.size();) {
        if (name.compare(at, text.size(), text) == 0) {
            return true;
        }
        // A match starts only where a character starts, never on a second byte.
        at += IsLeadByte(static_cast<unsigned char>(name[at])) ? 2 : 1;
    }
    return false;
}

// The flags record which ranges were given, since the widened bounds no longer show it; one bound
// of a pair is enough to set its flag.
LineMatcher::LineMatcher(const Dic& dic, const LineSearchConditions& conditions)
    : conditions_(conditions),
      dateLow_(conditions.dateFrom.value_or(std::numeric_limits<DateKey>::min())),
      dateHigh_(conditions.dateTo.value_or(std::numeric_limits<DateKey>::max())),
      amountLow_(conditions.amountMin.value_or(-std::numeric_limits<double>::infinity())),
      amountHigh_(conditions.amountMax.value_or(std::numeric_limits<double>::infinity())),
      hasDate_(conditions.dateFrom || conditions.dateTo),
      hasAmount_(conditions.amountMin || conditions.amountMax),
      hasText_(!conditions.text.empty()) {
    conditionCount_ = int(hasDate_) + int(hasAmount_) + int(hasText_) +
                      int(conditions.kamoku != 0) + int(conditions.tekiyo != 0);
    // Without a text the table stays empty, so HasText may be called only while hasText_ is set,
    // as Matches ensures.
    if (!hasText_) {
        return;
    }
    // One entry for every 16-bit code, so that a line's code needs no bounds test.
    textCodes_.assign(std::size_t{1} << 16, 0);
    // The blank code and the placeholder "※" name nothing a user wrote.
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        textCodes_[code] = NameContains(dic.GetAtStringByCode(code), conditions.text);
    }
}

bool LineMatcher::DateHolds(DateKey date) const {
    return date >= dateLow_ && date <= dateHigh_;
}

bool LineMatcher::AmountHolds(double amount) const {
    return amount >= amountLow_ && amount <= amountHigh_;
}

bool LineMatcher::KamokuHolds(const LineRecord& line) const {
    return SideHolds(conditions_.kamokuSide, conditions_.kamoku, line.debitKamoku,
                     line.creditKamoku);
}

bool LineMatcher::TekiyoHolds(const LineRecord& line) const {
    return SideHolds(conditions_.tekiyoSide, conditions_.tekiyo, line.debitTekiyo,
                     line.creditTekiyo);
}

bool LineMatcher::HasText(int code) const {
    // Line codes are signed 16-bit values; the cast maps a negative one to the upper half of the
    // table, -1 to entry 65535, instead of indexing before its start.
    return textCodes_[static_cast<std::uint16_t>(code)] != 0;
}

bool LineMatcher::TextHolds(const LineRecord& line) const {
    return HasText(line.debitKamoku) || HasText(line.debitTekiyo) || HasText(line.creditKamoku) ||
           HasText(line.creditTekiyo);
}

bool LineMatcher::Matches(DateKey date, const LineRecord& line) const {
    if (conditionCount_ == 0) {
        return true;
    }
    // An item code of 0 has to skip its test here, or it would demand a blank field on the line.
    if (!conditions_.matchAny) {
        // An absent date bound holds for every line, so the date needs no flag.
        return DateHolds(date) && (!hasAmount_ || AmountHolds(line.amount)) &&
               (conditions_.kamoku == 0 || KamokuHolds(line)) &&
               (conditions_.tekiyo == 0 || TekiyoHolds(line)) && (!hasText_ || TextHolds(line));
    }
    // Each test needs its flag in this mode: an absent date range is open at both ends and would
    // let every line through.
    return (hasDate_ && DateHolds(date)) || (hasAmount_ && AmountHolds(line.amount)) ||
           (conditions_.kamoku != 0 && KamokuHolds(line)) ||
           (conditions_.tekiyo != 0 && TekiyoHolds(line)) || (hasText_ && TextHolds(line));
}

std::vector<FoundLine> FindLines(const Book& book, const LineSearchConditions& conditions) {
    LineMatcher matcher(book.GetDic(), conditions);
    std::vector<FoundLine> found;
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            const MonthArray& lines = book.MonthLines(year, month);
            for (std::size_t line = 0; line < lines.size(); ++line) {
                const LineRecord& record = lines[line];
                DateKey date = LineDateKey(year, month, record);
                // IsEmpty ignores the date, so a row holding just a date is left out even when no
                // condition is set.
                if (matcher.Matches(date, record) && !record.IsEmpty()) {
                    found.push_back({year, month, static_cast<int>(line), date});
                }
            }
        }
    }
    // Book order is date order except where a settlement day or the user's own order mixes
    // dates within and across months.
    auto byDate = [](const FoundLine& a, const FoundLine& b) { return a.date < b.date; };
    if (!std::is_sorted(found.begin(), found.end(), byDate)) {
        std::stable_sort(found.begin(), found.end(), byDate);
    }
    return found;
}

}  // namespace ledgora
