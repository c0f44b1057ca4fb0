// Blanking never touches the date; a whole line is only blanked from its own account.
#include "entry/line_op_blank_cell.h"

#include <string>

#include "entry/date_confirm.h"
#include "entry/input_dispatch.h"
#include "entry/item_write.h"
#include "entry/kinyu_cursor.h"
#include "store/book.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Empties what the cursor stands on. BlankCell first drops the typed input, then picks one of two
// paths: a cash-book account cell that holds an account blanks the whole line after a question,
// while any other cell is handled alone and the cursor moves on. Writes to the book happen only
// after the question is accepted, except for an account or description cell, which goes straight
// to WriteItem.
bool IsOwnKamokuCell(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (!view.IsSuitotyoForm() || state.cursorColumn != kScreenKamoku) {
        return false;
    }
    int column = view.ScreenToBookCol(state.cursorRow, kScreenKamoku);
    return view.GetBook().GetAt(state.year, state.month, state.cursorRow, column) != 0;
}

void BlankLine(CLedgoraView& view) {
    if (!ConfirmChange(view, "この行を空白にしますか。"_j, kConfirmAlwaysAsk)) {
        return;
    }
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    // The date column is left out of the list on purpose: the emptied line keeps its place in the
    // month.
    for (int column : {kColDebitKamoku, kColDebitTekiyo, kColCreditKamoku, kColCreditTekiyo}) {
        book.SetAt(state.year, state.month, state.cursorRow, column, 0);
    }
    book.SetAmountAt(state.year, state.month, state.cursorRow, 0);
    view.RequestLineRedraw(state.cursorRow);
}

void BlankAmount(CLedgoraView& view) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    double amount = book.GetAmountAt(state.year, state.month, state.cursorRow);
    // An amount that is already 0 needs no question and no redraw.
    if (amount == 0) {
        return;
    }
    std::string question = "金額"_j + "(" + AmountText(amount) + ")" + "を消去しますか。"_j;
    if (ConfirmChange(view, question, 0)) {
        book.SetAmountAt(state.year, state.month, state.cursorRow, 0);
        view.RequestLineRedraw(state.cursorRow);
    }
}

void BlankOneCell(InputDispatch& input) {
    CLedgoraView& view = input.View();
    const ViewState& state = view.State();
    // The cell is judged by its book column, because what a screen column stands for depends on
    // the line as well.
    if (view.ScreenToBookCol(state.cursorRow, state.cursorColumn) == kColAmount) {
        BlankAmount(view);
        return;
    }
    ColumnKind kind = view.CursorKind();
    // Other kinds, such as the date, fall through unchanged.
    if (kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo) {
        WriteItem(view, 0);
    }
}

}  // namespace

void BlankCell(InputDispatch& input) {
    CLedgoraView& view = input.View();
    // The buffer goes before any question is asked, so typed input is lost even when the answer is
    // no.
    view.State().inputBuffer.clear();
    RedrawCursorCell(view);
    if (IsOwnKamokuCell(view)) {
        BlankLine(view);
        return;
    }
    BlankOneCell(input);
    input.KinyuMove(kVkRight);
}

}  // namespace ledgora
