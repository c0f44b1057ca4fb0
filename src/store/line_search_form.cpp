// Reading dates, amounts and item names of a search, with one message per kind of fault.
#include "store/line_search_form.h"

#include <charconv>

#include "dic/account_class.h"
#include "dic/dic.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

// The deepest a group path of the dictionary goes, with room to spare.
constexpr int kMaxGroupDepth = 64;

// Accepts digits only, over the whole text. The minus sign is refused by hand because from_chars
// would read it; a plus sign, a blank, trailing characters or a value too large for int fail
// through the result.
std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || result.ec != std::errc() ||
        result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The month must already be 1..12, as it indexes the table. 2000 is a leap year by the 400 rule,
// 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Climbs from the code through its group parents until it meets the journal template group, which
// itself counts as inside. The depth limit ends the walk even if the parent links form a loop.
bool IsSiwakeItem(const Dic& dic, int code) {
    int siwake = dic.SiwakeDicCode();
    for (int depth = 0; siwake != 0 && code > 0 && depth < kMaxGroupDepth; ++depth) {
        if (code == siwake) {
            return true;
        }
        code = dic.GetAtGroupParentByCode(code);
    }
    return false;
}

// Decides what both the lookup by name and the offered list accept, so the two stay in step.
// Accounts below the journal template group are refused although their class fits.
bool IsSearchItem(const Dic& dic, int code, bool kamoku) {
    if (dic.IsGroupParentByCode(code)) {
        return false;
    }
    int dicClass = dic.GetAtClassByCode(code);
    return kamoku ? IsAccountClass(dicClass) && !IsSiwakeItem(dic, code) : dicClass == kClassTekiyo;
}

// A blank field is no fault: it returns no date and leaves bad untouched. The caller must
// therefore pass bad as false, and look at it rather than at the missing value to tell blank from
// unreadable.
std::optional<DateKey> ReadBound(const std::string& text, bool& bad) {
    if (TrimName(text).empty()) {
        return std::nullopt;
    }
    std::optional<DateKey> date = ParseSearchDate(TrimName(text));
    bad = !date;
    return date;
}

std::optional<double> ReadAmountBound(const std::string& text, bool& bad) {
    if (TrimName(text).empty()) {
        return std::nullopt;
    }
    std::optional<double> amount = ParseSearchAmount(TrimName(text));
    bad = !amount;
    return amount;
}

SearchFormFault Fault(SearchField field, const char* utf8) {
    return {field, SearchFault::Unreadable, FromUtf8(utf8)};
}

SearchFormFault OrderFault(SearchField field, const char* utf8) {
    return {field, SearchFault::Order, FromUtf8(utf8)};
}

}  // namespace

// Stops at the first fault, so bad is still false whenever the next field is read. The conditions
// may be partly filled by then and are usable only when no fault is returned. Equal bounds pass,
// which allows a search for a single day or amount.
std::optional<SearchFormFault> ReadSearchRanges(const LineSearchForm& form,
                                                LineSearchConditions& c) {
    bool bad = false;
    if (c.dateFrom = ReadBound(form.dateFrom, bad); bad) {
        return Fault(SearchField::DateFrom, "開始日が正しい日付ではありません。");
    }
    if (c.dateTo = ReadBound(form.dateTo, bad); bad) {
        return Fault(SearchField::DateTo, "終了日が正しい日付ではありません。");
    }
    if (c.dateFrom && c.dateTo && *c.dateFrom > *c.dateTo) {
        return OrderFault(SearchField::DateFrom, "開始日が終了日より後になっています。");
    }
    if (c.amountMin = ReadAmountBound(form.amountMin, bad); bad) {
        return Fault(SearchField::AmountMin, "下限の金額が数字ではありません。");
    }
    if (c.amountMax = ReadAmountBound(form.amountMax, bad); bad) {
        return Fault(SearchField::AmountMax, "上限の金額が数字ではありません。");
    }
    if (c.amountMin && c.amountMax && *c.amountMin > *c.amountMax) {
        return OrderFault(SearchField::AmountMin, "下限の金額が上限より大きくなっています。");
    }
    return std::nullopt;
}

std::optional<DateKey> ParseSearchDate(std::string_view text) {
    std::size_t first = text.find_first_of("/-");
    // The second separator must be the same character as the first, so "2025/3-15" is refused. A
    // third one ends up in the day part, where ReadNumber rejects it.
    std::size_t second =
        first == std::string_view::npos ? first : text.find(text[first], first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<int> year = ReadNumber(text.substr(0, first));
    std::optional<int> month = ReadNumber(text.substr(first + 1, second - first - 1));
    std::optional<int> day = ReadNumber(text.substr(second + 1));
    // The month range is tested before DaysInMonth is called, which relies on it. "2025/2/29"
    // fails on the last test, as that February has 28 days.
    if (!year || !month || !day || *year < 1 || *year > 9999 || *month < 1 || *month > 12 ||
        *day < 1 || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return MakeDateKey(*year, *month, *day);
}

// "-1,500" drops its sign, collects 1, 15, 150, 1500 and returns -1500. Fifteen digits stay below
// 2^53, so the double holds each value exactly. Leading zeros count towards the limit, and a sign
// alone is refused for lack of digits.
std::optional<double> ParseSearchAmount(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    text.remove_prefix(negative || (!text.empty() && text.front() == '+') ? 1 : 0);
    // Whole yen of at most 15 digits, the most an aggregation carries.
    constexpr int kMaxDigits = 15;
    double value = 0;
    int digits = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        // A comma is skipped only between other characters, never first, last or before another
        // comma. Groups of three are not enforced: "1,5" reads as 15.
        bool groupComma = c == ',' && at > 0 && at + 1 < text.size() && text[at + 1] != ',';
        if (groupComma) {
            continue;
        }
        if (c < '0' || c > '9' || ++digits > kMaxDigits) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The names are searched to the end before the associative codes, so a full name wins over an
// associative code at a lower position. Among equal names the lowest code that is a search item
// wins.
int FindSearchItem(const Dic& dic, std::string_view text, bool kamoku) {
    std::string wanted = TrimName(text);
    if (wanted.empty()) {
        return 0;
    }
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        if (dic.GetAtStringByCode(code) == wanted && IsSearchItem(dic, code, kamoku)) {
            return code;
        }
    }
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        if (dic.GetAtRensoStrByCode(code) == wanted && IsSearchItem(dic, code, kamoku)) {
            return code;
        }
    }
    return 0;
}

std::vector<int> SearchItemCodes(const Dic& dic, bool kamoku) {
    std::vector<int> codes;
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        if (IsSearchItem(dic, code, kamoku)) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::string NotInDicMessage(const std::string& name) {
    return name + "は辞書にありません。"_j;
}

std::variant<LineSearchConditions, SearchFormFault> ConditionsOfForm(const Dic& dic,
                                                                     const LineSearchForm& form) {
    LineSearchConditions conditions;
    if (std::optional<SearchFormFault> fault = ReadSearchRanges(form, conditions)) {
        return *fault;
    }
    conditions.kamoku = FindSearchItem(dic, form.kamoku, true);
    // FindSearchItem returns 0 both for a blank field and for an unknown name; only the second is
    // a fault, so the trimmed text decides.
    if (conditions.kamoku == 0 && !TrimName(form.kamoku).empty()) {
        return SearchFormFault{SearchField::Kamoku, SearchFault::NotInDic,
                               NotInDicMessage(TrimName(form.kamoku))};
    }
    conditions.tekiyo = FindSearchItem(dic, form.tekiyo, false);
    if (conditions.tekiyo == 0 && !TrimName(form.tekiyo).empty()) {
        return SearchFormFault{SearchField::Tekiyo, SearchFault::NotInDic,
                               NotInDicMessage(TrimName(form.tekiyo))};
    }
    // The sides are copied even when no item was given; the matcher ignores the side of a code 0.
    conditions.kamokuSide = form.kamokuSide;
    conditions.tekiyoSide = form.tekiyoSide;
    conditions.text = TrimName(form.text);
    conditions.matchAny = form.matchAny;
    return conditions;
}

}  // namespace ledgora
