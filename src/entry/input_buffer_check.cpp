// Typed input longer or larger than its column takes is refused as a whole.
#include "entry/input_buffer_check.h"

#include <algorithm>
#include <string>

#include "platform/prompter.h"
#include "text/cp932.h"
#include "view/input_chars.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Decides whether typed text still fits the column under the cursor, and drops all of it when it
// does not. CheckInputBuffer gets the message for the column kind from RefusalOf, where null means
// valid. The date and amount checks test digits and length before converting, which keeps
// DigitsValue from overflowing. An empty buffer is valid in each column.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return IsDigitChar(c); });
}

// The value of a text of at most 18 digits.
long long DigitsValue(std::string_view digits) {
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsDateInputValid(std::string_view buffer) {
    // 32000 passes, 32001 fails on its value, and 123456 already fails on its length.
    return AllDigits(buffer) && buffer.size() <= kMaxDateDigits &&
           DigitsValue(buffer) <= kMaxDateNumber;
}

bool IsAmountInputValid(std::string_view buffer) {
    std::string_view digits = AmountDigits(buffer);
    return digits.size() <= kMaxAmountDigits && AllDigits(digits) &&
           DigitsValue(digits) <= kMaxAmount;
}

// The message for input the column refuses, or nothing when it is valid.
const std::string* RefusalOf(ColumnKind kind, std::string_view buffer) {
    // The messages are returned by pointer, so they are static and outlive the call.
    static const std::string amountMessage = std::to_string(kMaxAmountDigits) + "桁までです。"_j;
    static const std::string codeMessage = std::to_string(kMaxCodeChars) + "桁までです。"_j;
    switch (kind) {
        case ColumnKind::Date:
            return IsDateInputValid(buffer) ? nullptr : &"正しい数を入力してください。"_j;
        case ColumnKind::Amount:
            return IsAmountInputValid(buffer) ? nullptr : &amountMessage;
        case ColumnKind::Kamoku:
        case ColumnKind::Tekiyo:
            return buffer.size() <= kMaxCodeChars ? nullptr : &codeMessage;
        case ColumnKind::None:
            break;
    }
    return nullptr;
}

}  // namespace

std::string_view AmountDigits(std::string_view buffer) {
    // Only one leading operator is removed; a second one stays and fails the digit test. The
    // result points into the caller's text and must not outlive it.
    if (!buffer.empty() && IsOperatorChar(static_cast<unsigned char>(buffer.front()))) {
        buffer.remove_prefix(1);
    }
    return buffer;
}

bool CheckInputBuffer(CLedgoraView& view) {
    std::string& buffer = view.State().inputBuffer;
    const std::string* refusal = RefusalOf(view.CursorKind(), buffer);
    if (refusal == nullptr) {
        return true;
    }
    view.Services().prompter.Notice(*refusal);
    // The buffer is a reference to the view's own input, so this empties the pending input itself.
    buffer.clear();
    return false;
}

}  // namespace ledgora
