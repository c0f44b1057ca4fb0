// The search dialog's and command line's texts read into search conditions, or the field at fault.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "store/line_search.h"

namespace ledgora {

class Dic;

// The fields of a search as a person writes them (code page 932 texts).
struct LineSearchForm {
    std::string dateFrom = {};
    std::string dateTo = {};
    std::string amountMin = {};
    std::string amountMax = {};
    std::string kamoku = {};  // a name or an associative code
    SearchSide kamokuSide = SearchSide::Any;
    std::string tekiyo = {};
    SearchSide tekiyoSide = SearchSide::Any;
    std::string text = {};
    bool matchAny = false;

    bool operator==(const LineSearchForm&) const = default;
};

enum class SearchField { DateFrom, DateTo, AmountMin, AmountMax, Kamoku, Tekiyo };

// Why a field is wrong: its text does not read, its range ends before it starts, or it names
// nothing in the dictionary.
enum class SearchFault { Unreadable, Order, NotInDic };

// Which field is wrong, why, and the message that says so.
struct SearchFormFault {
    SearchField field;
    SearchFault fault;
    std::string message;  // code page 932
};

// "2025/3/15", "2025-03-15": a real calendar date of the years 1..9999.
std::optional<DateKey> ParseSearchDate(std::string_view text);
// A whole number of yen, with an optional sign and "," between the digits.
std::optional<double> ParseSearchAmount(std::string_view text);

// The account (classes 1..5) or description named by the text: its name, else its associative
// code; 0 when none. Groups and journal templates are not items a line holds.
int FindSearchItem(const Dic& dic, std::string_view text, bool kamoku);

// The item names a search offers, in dictionary order: accounts or descriptions.
std::vector<int> SearchItemCodes(const Dic& dic, bool kamoku);

// Reads the dates and amounts of the form into the conditions; the field that does not read or
// whose range ends before it starts, when there is one.
std::optional<SearchFormFault> ReadSearchRanges(const LineSearchForm& form,
                                                LineSearchConditions& conditions);

// The conditions of the form, or the first field at fault: a date or amount that does not
// read, a range whose start lies after its end, a name that is not in the dictionary.
std::variant<LineSearchConditions, SearchFormFault> ConditionsOfForm(const Dic& dic,
                                                                     const LineSearchForm& form);

// "…は辞書にありません。" for the name.
std::string NotInDicMessage(const std::string& name);

}  // namespace ledgora
