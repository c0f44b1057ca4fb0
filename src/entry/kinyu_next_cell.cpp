// The rules of the next cell, the first that applies wins.
#include "entry/kinyu_next_cell.h"

#include "dic/book_settings.h"
#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_cursor.h"
#include "entry/kinyu_money_side.h"
#include "entry/kinyu_new_line.h"
#include "store/book.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Works out where the cursor goes when a cell is left, and finishes the line when nothing more is
// to be filled in. Run tries the rules in a fixed order: the empty line first, then the template
// line, then the column skips, then the automatic money side. A rule that returns true has dealt
// with the step and ends it; otherwise the cursor moves one cell past the skipped columns or a new
// line is made. The rules read the book at the row and column the cursor had at the start.
constexpr int kFlagsCreditTekiyo = 2;
constexpr int kFlagsBothTekiyo = 3;

}  // namespace

// Row and column are copied once here, so one object serves one step; after Run has moved the
// cursor they no longer describe it.
KinyuNextCell::KinyuNextCell(InputDispatch& input)
    : input_(input),
      view_(input.View()),
      row_(view_.State().cursorRow),
      column_(view_.State().cursorColumn) {}

void KinyuNextCell::Run() {
    if (RemovesEmptyLine() || FinishesTemplateLine()) {
        return;
    }
    int passed = PassedColumn();
    if (FillsMoneySide(passed)) {
        return;
    }
    // The last column has no cell to its right, so leaving it starts a new line.
    if (passed >= kScreenLast) {
        NewLineStep(input_);
        return;
    }
    MoveCursorTo(view_, row_, passed + 1);
}

bool KinyuNextCell::RemovesEmptyLine() {
    if (!view_.IsSuitotyoForm() || column_ != kScreenKamoku || !IsEmptyLine(row_)) {
        return false;
    }
    bool onlyLine = view_.LineCount() == 1;
    bool endAfterFilled = row_ == view_.LastLine() && row_ > 0 && !IsEmptyLine(row_ - 1);
    if (onlyLine || endAfterFilled) {
        return true;
    }
    const ViewState& state = view_.State();
    view_.GetBook().RemoveLineAt(state.year, state.month, row_);
    view_.RequestBookRedraw(row_);
    // Without a following line the cursor takes the new last line at once, so that a key
    // arriving before the next refresh still finds a line under it.
    if (row_ > view_.LastLine()) {
        MoveCursorTo(view_, view_.LastLine(), view_.StartColumn());
    }
    return true;
}

bool KinyuNextCell::FinishesTemplateLine() {
    const EntryState& state = EntryStateOf(view_);
    if (!state.fromTemplate) {
        return false;
    }
    int flags = state.tekiyoKinyuFlags;
    bool asksCredit = flags == kFlagsCreditTekiyo || flags == kFlagsBothTekiyo;
    if (!view_.IsSuitotyoForm() && asksCredit) {
        bool toCredit = (column_ == kScreenTekiyo && Amount() != 0) || column_ == kScreenIncome;
        if (toCredit) {
            MoveCursorTo(view_, row_, kScreenLast);
        }
        // When the credit description is not due yet, false hands the step to the ordinary rules,
        // so an amount of 0 can still be typed in.
        return toCredit;
    }
    if (Amount() == 0) {
        return false;
    }
    NewLineStep(input_);
    return true;
}

// The skips act on the column being passed, so one skip can lead into the next: an
// expense line passes its empty "収入" cell, and a line whose amount is set passes "支出".
int KinyuNextCell::PassedColumn() const {
    int passed = column_;
    // The kind test is needed because kScreenExpense is an amount cell in the cash book, where no
    // description follows.
    bool fromKamoku = (column_ == kScreenKamoku || column_ == kScreenExpense) &&
                      view_.KindOfColumn(column_) == ColumnKind::Kamoku;
    if (fromKamoku && BookSettings(view_.GetBook().GetDic()).SkipsTekiyo()) {
        ++passed;
    }
    if (!view_.IsSuitotyoForm()) {
        return passed;
    }
    const ViewState& state = view_.State();
    bool expenseLine = view_.GetBook().GetKamokuSideAt(state.year, state.month, row_) == 0;
    if (passed == kScreenTekiyo && expenseLine) {
        ++passed;
    }
    // Leaving "科目" of an expense line with the description skip on passes the description and then
    // "収入". With amount 0 the cursor lands on "支出"; with an amount set it goes one cell further.
    if (passed == kScreenIncome && Amount() != 0) {
        ++passed;
    }
    return passed;
}

bool KinyuNextCell::FillsMoneySide(int passed) {
    const SyukeiWindowState& window = view_.Params().window;
    bool modeOn = window.GenkinSyusi != 0 || window.SyusiFukusya != 0;
    if (!view_.IsSuitotyoForm() || !modeOn || passed != kScreenExpense) {
        return false;
    }
    const ViewState& state = view_.State();
    Book& book = view_.GetBook();
    bool debit = book.GetAt(state.year, state.month, row_, kColDebitKamoku) != 0;
    bool credit = book.GetAt(state.year, state.month, row_, kColCreditKamoku) != 0;
    // Both sides filled or both empty leaves nothing to complete. FillMoneySide writes to the
    // book, so it must stay behind this test; when it gives no code, the cursor simply moves on.
    if (debit == credit || !FillMoneySide(view_)) {
        return false;
    }
    NewLineStep(input_);
    return true;
}

double KinyuNextCell::Amount() const {
    const ViewState& state = view_.State();
    return view_.GetBook().GetAmountAt(state.year, state.month, row_);
}

bool KinyuNextCell::IsEmptyLine(int row) const {
    const ViewState& state = view_.State();
    return view_.GetBook().IsLineEmpty(state.year, state.month, row);
}

}  // namespace ledgora
