// Reading statement amounts: signs and marks taken off, then whole yen of at most 12 digits.
#include "import/statement_amount.h"

#include <algorithm>

#include "import/width_fold.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

bool TakePrefix(std::string& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.erase(0, prefix.size());
    return true;
}

bool TakeSuffix(std::string& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) {
        return false;
    }
    text.erase(text.size() - suffix.size());
    return true;
}

// Takes off the currency marks and blanks around the number.
void TakeMarks(std::string& text) {
    for (bool again = true; again;) {
        again = TakePrefix(text, "\\") || TakePrefix(text, "￥"_j) || TakePrefix(text, " ") ||
                TakeSuffix(text, "円"_j) || TakeSuffix(text, " ");
    }
}

// Takes off the sign in any of its forms; true for a negative amount.
bool TakeSign(std::string& text) {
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

StatementAmount Bad(const std::string& reason) {
    StatementAmount amount;
    amount.state = StatementAmount::State::Bad;
    amount.reason = reason;
    return amount;
}

}  // namespace

StatementAmount ParseStatementAmount(std::string_view field) {
    std::string text = FoldWidth(field);
    TakeMarks(text);
    if (text.empty()) {
        return {};
    }
    bool negative = TakeSign(text);
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    auto allDigits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) {
        return Bad("金額が数値ではありません"_j);
    }
    if (fraction.find_first_not_of('0') != std::string::npos) {
        return Bad("金額に円未満の端数があります"_j);
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    if (whole.size() > 12) {
        return Bad("金額が12桁を超えています"_j);
    }
    StatementAmount amount;
    amount.state = StatementAmount::State::Ok;
    double value = std::stod(whole);
    amount.value = negative && value != 0 ? -value : value;
    return amount;
}

}  // namespace ledgora
