// A one-sided cash-book line gets its other side from the active mode.
#include "entry/kinyu_money_side.h"

#include "store/book.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {

int MoneySideCode(CLedgoraView& view) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    if (view.Params().GenkinSyusi != 0) {
        return book.GetDic().GenkinCode();
    }
    if (view.Params().SyusiFukusya == 0 || state.cursorRow == 0) {
        return 0;
    }
    int above = state.cursorRow - 1;
    int column = view.ScreenToBookCol(above, kScreenMoneySide);
    if (column == kNoColumn) {
        return 0;
    }
    return book.GetAt(state.year, state.month, above, column);
}

bool FillMoneySide(CLedgoraView& view) {
    int code = MoneySideCode(view);
    if (code == 0) {
        return false;
    }
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    bool debitSet = book.GetAt(state.year, state.month, state.cursorRow, kColDebitKamoku) != 0;
    int kamoku = debitSet ? kColCreditKamoku : kColDebitKamoku;
    book.SetAt(state.year, state.month, state.cursorRow, kamoku, code);
    book.SetAt(state.year, state.month, state.cursorRow, kamoku + 1, kCodeKome);
    view.RequestLineRedraw(state.cursorRow);
    return true;
}

}  // namespace ledgora
