// The book cells of the entry screen.
#include "view/book_cell_painter.h"

#include <algorithm>

#include "platform/prompter.h"
#include "store/book.h"
#include "view/cell_text.h"
#include "view/ledgora_view.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// A code the dictionary holds; lines read from a file may name codes it lacks.
bool IsKnownCode(const Dic& dic, int code) {
    // The upper bound is itself a valid code, hence "<=".
    return code >= 0 && code <= dic.GetUpperBound();
}

int SideAccountColumn(int bookColumn) {
    // Relies on the debit columns being numbered no higher than kColDebitTekiyo. For an account
    // column the result is that column itself.
    return bookColumn <= kColDebitTekiyo ? kColDebitKamoku : kColCreditKamoku;
}

}  // namespace

void BookCellPainter::KinyuWriteCol(int row, int screenColumn) {
    // A column outside the form is dropped silently, unlike a row outside the screen, which is
    // reported.
    if (screenColumn < 0 || screenColumn >= kScreenColumns) {
        return;
    }
    const ViewState& state = view_.State();
    if (row < state.topRow || row > view_.LastVisibleRow()) {
        view_.Services().prompter.Notice("KinyuWriteCol:OutOfFrame");
        return;
    }
    Rect rect = view_.BookCellRect(row, screenColumn);
    bool cursor = row == state.cursorRow && screenColumn == state.cursorColumn;
    // The fill wipes the old content, so it has to come before the text and the inversion.
    canvas_.DrawFramedRect(rect, colors::kLightGrey,
                           Fill{cursor ? colors::kLightGreen : colors::kWhite});
    // Typed text stands in for the stored value, and the early return also leaves the cell out of
    // the selection's inversion.
    if (cursor && DrawTypedInput(row, screenColumn, rect)) {
        return;
    }
    // Visible rows past the last line keep an empty frame, yet the cursor cell there can still
    // show typed input.
    if (row < view_.LineCount()) {
        DrawStoredValue(row, screenColumn, rect);
    }
    // Inverting comes last so that it covers both fill and text; a second inversion would undo the
    // first.
    if (IsSelected(row)) {
        canvas_.InvertRect(rect);
    }
}

void BookCellPainter::DrawLine(int row) {
    // The row is checked again for each cell, so a row off the screen raises the notice once per
    // column.
    for (int column = 0; column < kScreenColumns; ++column) {
        KinyuWriteCol(row, column);
    }
}

bool BookCellPainter::DrawTypedInput(int row, int screenColumn, const Rect& rect) {
    ViewState& state = view_.State();
    bool typedHere = state.inputRow == row && state.inputColumn == screenColumn;
    // Drawing changes state here: typed text is dropped on a full redraw, or when it was meant for
    // another cell than the cursor's. Text that should survive needs inputRow and inputColumn set
    // to the cursor cell before drawing.
    if (state.redraw.full || !typedHere) {
        state.inputBuffer.clear();
    }
    if (state.inputBuffer.empty()) {
        return false;
    }
    DrawFittedText(canvas_, rect, state.inputBuffer, colors::kInputBlue);
    return true;
}

void BookCellPainter::DrawStoredValue(int row, int screenColumn, const Rect& rect) {
    // The mapping is asked for per row, since in the cash-book form it depends on the account side
    // of the line. The amount column that a line does not use gives kNoColumn and stays blank.
    int bookColumn = view_.ScreenToBookCol(row, screenColumn);
    const ViewState& state = view_.State();
    switch (bookColumn) {
        case kNoColumn:
            return;
        case kColDate:
            DrawDate(row, rect);
            return;
        case kColAmount:
            DrawAmountText(canvas_, rect,
                           view_.GetBook().GetAmountText(state.year, state.month, row),
                           view_.Metrics().averageCharWidth, colors::kBlack);
            return;
        default:
            DrawItem(row, bookColumn, rect);
            return;
    }
}

// Month and day centred in the two halves, the "/" in the middle of the whole cell.
void BookCellPainter::DrawDate(int row, const Rect& rect) {
    const ViewState& state = view_.State();
    std::string text = view_.GetBook().GetDateText(state.year, state.month, row);
    std::size_t slash = text.find('/');
    // Both halves share this edge, so an odd width leaves no gap: a cell from 0 to 81 splits at
    // 40. "4/15" puts "4" on the left and "15" on the right.
    int middle = rect.left + rect.Width() / 2;
    canvas_.DrawText(rect, "/", TextAlign::Center, colors::kBlack);
    canvas_.DrawText({rect.left, rect.top, middle, rect.bottom}, text.substr(0, slash),
                     TextAlign::Center, colors::kBlack);
    canvas_.DrawText({middle, rect.top, rect.right, rect.bottom}, text.substr(slash + 1),
                     TextAlign::Center, colors::kBlack);
}

void BookCellPainter::DrawItem(int row, int bookColumn, const Rect& rect) {
    const ViewState& state = view_.State();
    Book& book = view_.GetBook();
    const Dic& dic = book.GetDic();
    int code = book.GetAt(state.year, state.month, row, bookColumn);
    int account = book.GetAt(state.year, state.month, row, SideAccountColumn(bookColumn));
    // The item and the account of its side must both be known before text and colour are asked
    // for; otherwise the cell stays blank.
    if (!IsKnownCode(dic, code) || !IsKnownCode(dic, account)) {
        return;
    }
    DrawFittedText(canvas_, rect, book.GetStringAt(state.year, state.month, row, bookColumn),
                   book.GetColorAt(state.year, state.month, row, bookColumn));
}

bool BookCellPainter::IsSelected(int row) const {
    const ViewState& state = view_.State();
    if (state.selectionAnchor == kNoSelection || state.selectionEnd == kNoSelection) {
        return false;
    }
    // The selection may run upwards: anchor 7 and end 3 select rows 3 to 7, both included.
    int first = std::min(state.selectionAnchor, state.selectionEnd);
    int last = std::max(state.selectionAnchor, state.selectionEnd);
    return row >= first && row <= last;
}

}  // namespace ledgora
