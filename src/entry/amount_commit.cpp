// A plain number replaces the amount; one after an operator calculates with it.
#include "entry/amount_commit.h"

#include <optional>
#include <string>

#include "entry/amount_calc.h"
#include "entry/amount_side_swap.h"
#include "entry/date_confirm.h"
#include "entry/input_buffer_check.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/number_text.h"
#include "view/book_columns.h"
#include "view/input_chars.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

constexpr char kNoOperator = 0;

char PendingOperator(const std::string& buffer) {
    if (buffer.empty() || !IsOperatorChar(static_cast<unsigned char>(buffer.front()))) {
        return kNoOperator;
    }
    return buffer.front();
}

bool IsCalculation(char op) {
    return op != kNoOperator && op != '=';
}

// In the cash book the column that does not show the line's amount takes a typed amount
// as a plain value and turns the line over.
bool IsOtherAmountColumn(CLedgoraView& view) {
    const ViewState& state = view.State();
    return view.ScreenToBookCol(state.cursorRow, state.cursorColumn) == kNoColumn;
}

// A calculation on the other column cannot mean the amount it does not show.
char DropOperatorIfOther(CLedgoraView& view, char op, bool otherColumn) {
    if (!otherColumn || !IsCalculation(op)) {
        return op;
    }
    view.Services().prompter.Notice(std::string(1, op) + "記号は無視します。"_j);
    return kNoOperator;
}

std::string OverwriteQuestion(double current) {
    return "金額は記入済みです。"_j + "金額"_j + "(" + AmountText(current) + ")" +
           "を上書きしますか。"_j;
}

// The amount the line gets, or nothing when the step is refused or the overwrite declined.
std::optional<double> NewAmount(CLedgoraView& view, char op, double current, double value) {
    if (IsCalculation(op)) {
        AmountStep step = ApplyAmountOperator(op, current, value);
        if (step.refusal != nullptr) {
            view.Services().prompter.Notice(*step.refusal);
            return std::nullopt;
        }
        return step.amount;
    }
    if (current != 0 && !ConfirmChange(view, OverwriteQuestion(current), 0)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool CommitAmount(CLedgoraView& view) {
    ViewState& state = view.State();
    bool otherColumn = view.IsSuitotyoForm() && IsOtherAmountColumn(view);
    char op = DropOperatorIfOther(view, PendingOperator(state.inputBuffer), otherColumn);
    std::string typed(AmountDigits(state.inputBuffer));
    state.inputBuffer.clear();
    if (typed.empty() && op != '=') {
        return false;
    }
    Book& book = view.GetBook();
    double current = book.GetAmountAt(state.year, state.month, state.cursorRow);
    auto value = static_cast<double>(ReadLeadingInteger(typed));
    std::optional<double> amount = NewAmount(view, op, current, value);
    if (!amount) {
        return false;
    }
    book.SetAmountAt(state.year, state.month, state.cursorRow, *amount);
    if (otherColumn) {
        SwapLineSides(book, state.year, state.month, state.cursorRow);
    }
    view.RequestLineRedraw(state.cursorRow);
    return true;
}

}  // namespace ledgora
