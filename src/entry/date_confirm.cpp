// Changes to lines of closed fiscal years are asked twice.
#include "entry/date_confirm.h"

#include "aggregation/syukei_period.h"
#include "entry/date_settlement_day.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// No question for a line without an amount, or for "今" in the date column of a book kept
// to its own calendar month.
bool NeedsNoQuestion(CLedgoraView& view, int key) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    if (book.GetAmountAt(state.year, state.month, state.cursorRow) == 0) {
        view.RequestBookRedraw(state.topRow);
        return true;
    }
    return state.cursorColumn == 0 && SettlementDayOf(book.GetDic()) == kMonthEndDay &&
           key == kConfirmToday;
}

}  // namespace

bool ConfirmChange(CLedgoraView& view, const std::string& message, int key) {
    const ViewState& state = view.State();
    Prompter& prompter = view.Services().prompter;
    if (IsPriorPeriodBook(view.GetBook(), state.year, state.month, view.Services().clock)) {
        return prompter.AskYesNo(message) &&
               prompter.AskYesNo("前期以前の帳簿です。本当に変更しますか？"_j);
    }
    if (key != kConfirmAlwaysAsk && NeedsNoQuestion(view, key)) {
        return true;
    }
    return prompter.AskYesNo(message);
}

}  // namespace ledgora
