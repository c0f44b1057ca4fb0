// Body cells take the row's background; buttons are raised; amounts are grouped when they fit.
#include "aggregation_screen/syukei_painter.h"

#include "aggregation_screen/syukei_bar_painter.h"
#include "aggregation_screen/syukei_state.h"
#include "platform/prompter.h"
#include "view/cell_text.h"
#include "view/frame_cell_painter.h"
#include "view/ledgora_view.h"
#include "view/screen_colors.h"

namespace ledgora {

// Draws one body cell from the table in the window's state: first its background or button face,
// then its content over it. The row is an index into the table, not a screen line, so a caller
// adds topRow to the line it wants; with topRow 20, the first visible line is row 20. Visibility
// is checked before the cell's rectangle is asked for, and the column before the cells are
// indexed.
void SyukeiPainter::SyukeiWriteCol(int row, int column) {
    int top = view_.State().topRow;
    if (row - top < 0 || row - top >= view_.VisibleRows()) {
        view_.Services().prompter.Notice("SyukeiWriteCol:OutOfFrame");
        return;
    }
    const SyukeiTable& table = SyukeiStateOf(view_).table;
    Rect rect = view_.BookCellRect(row, column);
    if (rect.IsEmpty() || column < 0 || column >= kSyukeiTableColumns) {
        return;
    }
    // A visible line past the last table row is painted white, which wipes what a longer table or
    // another scroll position left there.
    if (row < 0 || row >= static_cast<int>(table.rows.size())) {
        canvas_.FillRect(rect, colors::kWhite);
        return;
    }
    const SyukeiTableRow& line = table.rows[row];
    const SyukeiTableCell& cell = line.cells[column];
    if (cell.button) {
        DrawCellFace(canvas_, rect, CellLook::Raised, syukei_colors::kButtonFace);
    } else {
        canvas_.DrawFramedRect(rect, colors::kLightGrey, Fill{line.background});
    }
    DrawContent(cell, rect);
}

void SyukeiPainter::DrawContent(const SyukeiTableCell& cell, const Rect& rect) {
    switch (cell.kind) {
        case SyukeiCellKind::Text:
            // Only centred text goes through DrawFittedText; other alignments are drawn as they
            // are.
            if (cell.align == TextAlign::Center) {
                DrawFittedText(canvas_, rect, cell.text, cell.color);
            } else {
                canvas_.DrawText(rect, cell.text, cell.align, cell.color);
            }
            break;
        case SyukeiCellKind::Amount:
            DrawAmountText(canvas_, rect, cell.text, view_.Metrics().averageCharWidth, cell.color);
            break;
        case SyukeiCellKind::Bar:
            DrawRatioBar(canvas_, rect, cell.bar);
            break;
        case SyukeiCellKind::Empty:
            break;
    }
}

void SyukeiPainter::DrawLine(int row) {
    for (int column = 0; column < kSyukeiTableColumns; ++column) {
        SyukeiWriteCol(row, column);
    }
}

}  // namespace ledgora
