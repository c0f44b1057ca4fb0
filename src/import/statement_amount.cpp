// Reading statement amounts: signs and marks taken off, then whole yen of at most 12 digits.
#include "import/statement_amount.h"

#include <algorithm>
#include <cstdint>

#include "import/width_fold.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain number, the common field, has nothing around it to take off.
bool DigitsAtBothEnds(std::string_view text) {
    return text.empty() || (IsDigit(text.front()) && IsDigit(text.back()));
}

// Takes off the currency marks and blanks around the number.
void TakeMarks(std::string_view& text) {
    if (DigitsAtBothEnds(text)) {
        return;
    }
    for (bool again = true; again;) {
        again = TakePrefix(text, "\\") || TakePrefix(text, "￥"_j) || TakePrefix(text, " ") ||
                TakeSuffix(text, "円"_j) || TakeSuffix(text, " ");
    }
}

// Takes off the sign in any of its forms; true for a negative amount.
bool TakeSign(std::string_view& text) {
    if (DigitsAtBothEnds(text)) {
        return false;
    }
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
        TakeMarks(text);
        return true;
    }
    bool negative = TakePrefix(text, "-") || TakePrefix(text, "△"_j) || TakePrefix(text, "▲"_j) ||
                    TakeSuffix(text, "-");
    if (!negative) {
        TakePrefix(text, "+");
    }
    TakeMarks(text);
    return negative;
}

StatementAmount Bad(std::string_view reason) {
    StatementAmount amount;
    amount.state = StatementAmount::State::Bad;
    amount.reason = reason;
    return amount;
}

// The digits of a part of the number, thousands separators skipped.
struct Digits {
    bool onlyDigits = true;
    std::size_t count = 0;  // without leading zeros
    bool any = false;       // at least one digit
    bool nonZero = false;
    std::uint64_t value = 0;  // meaningful up to 19 digits; more are refused anyway
};

Digits DigitsOf(std::string_view part) {
    Digits digits;
    for (char c : part) {
        if (c == ',') {
            continue;
        }
        if (c < '0' || c > '9') {
            digits.onlyDigits = false;
            return digits;
        }
        digits.any = true;
        digits.nonZero = digits.nonZero || c != '0';
        digits.count += digits.nonZero;
        digits.value = digits.value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return digits;
}

}  // namespace

StatementAmount ParseStatementAmount(std::string_view field) {
    if (field.empty()) {
        return {};  // the side of a row that has no amount
    }
    if (IsDigit(field.front())) {
        // The common field, digits and thousands separators only, read without the steps.
        Digits plain = DigitsOf(field);
        if (plain.onlyDigits && plain.count <= 12) {
            StatementAmount amount;
            amount.state = StatementAmount::State::Ok;
            amount.value = static_cast<double>(plain.value);
            return amount;
        }
    }
    std::string scratch;
    std::string_view text = FoldedWidth(field, scratch);
    TakeMarks(text);
    if (text.empty()) {
        return {};
    }
    bool negative = TakeSign(text);
    auto point = std::find(text.begin(), text.end(), '.');
    Digits whole = DigitsOf(std::string_view(text.begin(), point));
    Digits fraction = DigitsOf(point == text.end() ? std::string_view()
                                                   : std::string_view(point + 1, text.end()));
    if (!whole.any || !whole.onlyDigits || !fraction.onlyDigits) {
        return Bad("金額が数値ではありません"_j);
    }
    if (fraction.nonZero) {
        return Bad("金額に円未満の端数があります"_j);
    }
    if (whole.count > 12) {
        return Bad("金額が12桁を超えています"_j);
    }
    StatementAmount amount;
    amount.state = StatementAmount::State::Ok;
    auto value = static_cast<double>(whole.value);
    amount.value = negative && value != 0 ? -value : value;
    return amount;
}

}  // namespace ledgora
