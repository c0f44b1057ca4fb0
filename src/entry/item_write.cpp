// An account resets its description; a description may move the account's link.
#include "entry/item_write.h"

#include <string>

#include "entry/amount_side_swap.h"
#include "entry/date_confirm.h"
#include "entry/kanren_link.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/byte_rules.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

constexpr int kConfirmKeyNone = 0;

bool IsTekiyoBookColumn(int bookColumn) {
    return bookColumn == kColDebitTekiyo || bookColumn == kColCreditTekiyo;
}

bool IsKamokuBookColumn(int bookColumn) {
    return bookColumn == kColDebitKamoku || bookColumn == kColCreditKamoku;
}

// The cursor cell as the line holds it.
struct ItemCell {
    int year;
    int month;
    int row;
    int bookColumn;
};

ItemCell CursorItemCell(CLedgoraView& view) {
    const ViewState& state = view.State();
    return {state.year, state.month, state.cursorRow,
            view.ScreenToBookCol(state.cursorRow, state.cursorColumn)};
}

// The column is passed apart from the cell so that a caller can read a neighbour of the cursor
// cell on the same line, as WriteItem does for the account before a description.
int CodeAt(CLedgoraView& view, const ItemCell& cell, int bookColumn) {
    return view.GetBook().GetAt(cell.year, cell.month, cell.row, bookColumn);
}

void SetCodeAt(CLedgoraView& view, const ItemCell& cell, int bookColumn, int code) {
    view.GetBook().SetAt(cell.year, cell.month, cell.row, bookColumn, code);
}

// A heading is told by its text alone: any entry whose string begins with this bracket counts as
// one.
bool IsHeading(const Dic& dic, int code) {
    return StartsWithBytes(dic.GetAtStringByCode(code), "【"_j);
}

// Assets and expenses are debited; the cash book's own account column shows whichever side
// holds the account, so an account written on the wrong side turns the line over.
bool NeedsSideSwap(CLedgoraView& view, const ItemCell& cell, int code) {
    // Code 0 blanks the cell and has no class to judge a side by, so it never turns the line over.
    if (!view.IsSuitotyoForm() || view.State().cursorColumn != kScreenKamoku || code == 0) {
        return false;
    }
    int dicClass = view.GetBook().GetDic().GetAtClassByCode(code);
    bool debitAccount = dicClass == kClassAsset || dicClass == kClassExpense;
    // True when side and class disagree: an expense entered while the cell maps to the credit
    // column gives true, the same expense in the debit column gives false.
    return cell.bookColumn == kColDebitKamoku ? !debitAccount : debitAccount;
}

}  // namespace

// All refusals come before the first write, so a false return leaves line and dictionary
// untouched.
bool WriteItem(CLedgoraView& view, int code) {
    ItemCell cell = CursorItemCell(view);
    bool tekiyo = IsTekiyoBookColumn(cell.bookColumn);
    if (cell.row >= view.LineCount() || (!tekiyo && !IsKamokuBookColumn(cell.bookColumn))) {
        return false;
    }
    Prompter& prompter = view.Services().prompter;
    // An account stands in the book column just before its description, hence -1 here and +1 where
    // a new account resets its description.
    int account = tekiyo ? CodeAt(view, cell, cell.bookColumn - 1) : 0;
    if (tekiyo && account == 0) {
        if (code != 0) {
            prompter.Notice("科目が空白です。"_j);
        }
        // Blanking a description that has no account is already done, so it succeeds without a
        // write.
        return code == 0;
    }
    // Under an account a description is never stored as 0; blanking it stores kCodeKome instead.
    if (tekiyo && code == 0) {
        code = kCodeKome;
    }
    Dic& dic = view.GetBook().GetDic();
    if (IsHeading(dic, code)) {
        prompter.Notice(
            "この項目は記入できません。\n\n解説：\nこの項目は後に続く項目の表題です。"_j);
        return false;
    }
    // Asked only after the other checks, so the user is not questioned about a write that would be
    // refused anyway.
    if (!ConfirmItemOverwrite(view)) {
        return false;
    }
    bool swap = NeedsSideSwap(view, cell, code);
    if (!tekiyo) {
        SetCodeAt(view, cell, cell.bookColumn + 1, code != 0 ? kCodeKome : 0);
    } else if (view.State().KanrenKyoka) {
        RelinkTekiyoGroup(dic, account, code);
    }
    SetCodeAt(view, cell, cell.bookColumn, code);
    // The swap must follow both writes, because cell.bookColumn still names the side the line had
    // before it was turned over.
    if (swap) {
        SwapLineSides(view.GetBook(), cell.year, cell.month, cell.row);
    }
    view.RequestLineRedraw(cell.row);
    return true;
}

bool ConfirmItemOverwrite(CLedgoraView& view) {
    ItemCell cell = CursorItemCell(view);
    // True here means only that there is nothing to ask about; WriteItem does its own check of row
    // and column.
    if (cell.bookColumn == kNoColumn || cell.row >= view.LineCount()) {
        return true;
    }
    int current = CodeAt(view, cell, cell.bookColumn);
    // kCodeKome is what WriteItem itself puts beside a new account, so replacing it loses nothing
    // the user chose.
    if (current == 0 || current == kCodeKome) {
        return true;
    }
    std::string message = "この欄は記入済みです。"_j + "(" +
                          view.GetBook().GetDic().GetAtStringByCode(current) + ")" +
                          "を上書きしますか。"_j;
    return ConfirmChange(view, message, kConfirmKeyNone);
}

}  // namespace ledgora
