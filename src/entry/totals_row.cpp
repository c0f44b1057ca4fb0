// Totals, or the first unbalanced group while the cursor is in the date or left columns.
#include "entry/totals_row.h"

#include <string>

#include "entry/kinyu_cells.h"
#include "entry/month_totals.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Writes the totals row of the entry screen. UpdateTotalsRow computes the shown month's totals
// afresh on each call, then hands them to ShowMismatch or ShowTotals. Both write the same five
// captions, so nothing from the other display stays behind. The cursor's row and column also
// decide what appears, not just the lines.
void SetAmounts(ScreenFrame& frame, double left, double right, int style) {
    frame.SetCaption(kKinyuLeftAmount, AmountText(left), style);
    frame.SetCaption(kKinyuRightAmount, AmountText(right), style);
}

void SetLabels(ScreenFrame& frame, const std::string& left, const std::string& right) {
    frame.SetCaption(kKinyuLeftLabel, left, kStyleHeading);
    frame.SetCaption(kKinyuRightLabel, right, kStyleHeading);
}

void ShowMismatch(ScreenFrame& frame, const MonthTotals& totals) {
    frame.SetCaption(kKinyuMismatch, std::to_string(totals.mismatchLine + 1) + "行目で不一致"_j,
                     kStyleRedButton);
    SetLabels(frame, "借方合計"_j, "貸方合計"_j);
    SetAmounts(frame, totals.subDebit, totals.subCredit, kStyleRedAmount);
}

void ShowTotals(ScreenFrame& frame, const MonthTotals& totals, bool suitotyoForm) {
    frame.SetCaption(kKinyuMismatch, "", kStylePlain);
    if (suitotyoForm) {
        SetLabels(frame, "収益合計"_j, "費用合計"_j);
        SetAmounts(frame, totals.revenue, totals.expense, kStyleAmount);
        return;
    }
    SetLabels(frame, "借方合計"_j, "貸方合計"_j);
    SetAmounts(frame, totals.debit, totals.credit, kStyleAmount);
}

}  // namespace

void UpdateTotalsRow(CLedgoraView& view) {
    const ViewState& state = view.State();
    const Book& book = view.GetBook();
    MonthTotals totals =
        ComputeMonthTotals(book.MonthLines(state.year, state.month), book.GetDic());
    ScreenFrame& frame = view.Frame();
    bool inLeftColumns = state.cursorColumn >= 0 && state.cursorColumn <= kScreenTekiyo;
    // The whole month's totals decide here, not the groups. If one group has 100 against 80 and a
    // later one 80 against 100, the month balances and the plain totals are shown.
    if (totals.IsUnbalanced() && inLeftColumns) {
        ShowMismatch(frame, totals);
    } else {
        ShowTotals(frame, totals, view.IsSuitotyoForm());
    }
    // The cursor row counts from 0: row 0 of 12 lines reads "1 / 12".
    std::string position =
        std::to_string(state.cursorRow + 1) + " / " + std::to_string(view.LineCount());
    frame.SetCaption(kKinyuRowPosition, position, kStyleHeading);
}

}  // namespace ledgora
