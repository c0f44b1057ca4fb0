// Column edges are the table's cumulative widths scaled to the printable width.
#include "print/array_print.h"

#include <algorithm>
#include <cstdint>

#include "print/print_cell.h"

namespace ledgora {
namespace {

// Draws a report table page by page: heading box, column headings, then the rows that fall on that
// page. Every cell rectangle comes from CellRect, which scales the table's cumulative widths, so
// headings, rows and full-width boxes share the same column edges. DrawRow loads a row into the
// table's buffer and DrawCells reads it from there, so DrawCells works only after DrawRow has
// loaded its row.
constexpr Rgb kBlack{0, 0, 0};
const std::string kSpanMark = "+";

// The product is taken in 64 bits before dividing. The result is cut down, not rounded: 1000 * 1 /
// 3 gives 333, while edge 3 of 3 gives exactly 1000.
int Scaled(int width, int edge, int total) {
    return static_cast<int>(static_cast<std::int64_t>(width) * edge / total);
}

// Kind "1" and texts not listed here get the plain box. Kinds "5" and "6" do not arrive, as
// DrawRow handles them itself.
CellFrame FrameOfRowKind(const std::string& kind) {
    if (kind == "2") {
        return CellFrame::HorizontalHatch;
    }
    if (kind == "3") {
        return CellFrame::BackDiagonalHatch;
    }
    if (kind == "4") {
        return CellFrame::Double;
    }
    return CellFrame::Plain;
}

}  // namespace

// Only a reference to the table is kept, so it must outlive this object.
ArrayPrint::ArrayPrint(CMyPrintArray& array, std::string company)
    : array_(array), company_(std::move(company)) {}

// With 30 rows per page, 30 table rows give 29 / 30 + 1 = 1 page and 31 rows give 2.
int ArrayPrint::LastPage(const PageFrame& frame) {
    return array_.GetUpperBound() / frame.rows + 1;
}

Rect ArrayPrint::CellRect(const PageFrame& frame, int row, int column) const {
    // One unit is held back because DrawCellFrame grows each cell by one to the right.
    int width = frame.printable.Width() - 1;
    int total = array_.GetAtWidth(0);
    // Column 1 starts at 0 because width index 0 holds the total, not a left edge. With edges 2
    // and 5 of 10 and a width of 1000, column 2 runs from 200 to 500.
    int left = column == 1 ? 0 : Scaled(width, array_.GetAtWidth(column - 1), total);
    int right = Scaled(width, array_.GetAtWidth(column), total);
    int top = frame.RowTop(row);
    return {frame.printable.left + left, top, frame.printable.left + right, top + frame.LineHeight};
}

Rect ArrayPrint::FullWidthRect(const PageFrame& frame, int row) const {
    Rect first = CellRect(frame, row, 1);
    first.right = CellRect(frame, row, CMyPrintArray::kColumns).right;
    return first;
}

std::string ArrayPrint::DocumentTitle() const {
    return JoinedTitle(array_.PrintTitle, array_.PrintTitleSuffix);
}

void ArrayPrint::DrawPage(Canvas& canvas, const PageFrame& frame, int page) {
    DrawHeadingBox(canvas, frame);
    DrawColumnHeadings(canvas, frame);
    int first = (page - 1) * frame.rows;
    // Page 2 at 30 rows takes rows 30 to 59, cut at the table's end. An empty table has upper
    // bound -1, so the loop does not run.
    int last = std::min(page * frame.rows - 1, array_.GetUpperBound());
    for (int row = first; row <= last; ++row) {
        DrawRow(canvas, frame, row);
    }
}

void ArrayPrint::DrawHeadingBox(Canvas& canvas, const PageFrame& frame) const {
    // Row 0 serves only for the left and right edges; the vertical positions come from the frame.
    Rect span = FullWidthRect(frame, 0);
    Rect box = frame.HeadingBox();
    box.left = span.left;
    box.right = span.right;
    DrawCellFrame(canvas, box, CellFrame::Plain);
    Rect title = {span.left, frame.TitleLine().top, span.right, frame.TitleLine().bottom};
    DrawCenteredText(canvas, title, array_.PrintTitle + " " + array_.PrintTitleSuffix);
    Rect note = {span.left, frame.NoteLine().top, span.right, frame.NoteLine().bottom};
    canvas.DrawText(note, "  " + array_.PrintNote, TextAlign::Left, kBlack);
    canvas.DrawText(note, company_ + "  ", TextAlign::Right, kBlack);
}

void ArrayPrint::DrawColumnHeadings(Canvas& canvas, const PageFrame& frame) const {
    for (int column = 1; column <= CMyPrintArray::kColumns; ++column) {
        Rect cell = CellRect(frame, 0, column);
        // The first column without width ends the headings, and DrawCells stops at the same one.
        if (cell.Width() <= 0) {
            return;
        }
        const std::string& title = array_.GetAtTitle(column);
        if (title == kSpanMark) {
            continue;
        }
        // Row 0 is the first body slot, so one line higher is the headings band.
        cell.top -= frame.LineHeight;
        cell.bottom -= frame.LineHeight;
        // A column titled "+" has no box of its own; the next heading stretches left over it. With
        // "+" in column 2, column 3's box starts at column 2's left edge.
        if (column > 1 && array_.GetAtTitle(column - 1) == kSpanMark) {
            cell.left = CellRect(frame, 0, column - 1).left;
        }
        DrawCellFrame(canvas, cell, CellFrame::Double);
        DrawCellText(canvas, cell, title, kCellCentered, frame.CharWidth);
    }
}

void ArrayPrint::DrawRow(Canvas& canvas, const PageFrame& frame, int row) {
    array_.LoadRow(row);
    const std::string& kind = array_.GetAtBuff(0);
    // Kinds "5" and "6" are one text, cell 1, across all columns; only "5" is framed.
    if (kind != "5" && kind != "6") {
        DrawCells(canvas, frame, row);
        return;
    }
    Rect full = FullWidthRect(frame, row);
    if (kind == "5") {
        DrawCellFrame(canvas, full, CellFrame::Plain);
    }
    DrawCellText(canvas, full, array_.GetAtBuff(1), kCellLeft, frame.CharWidth);
}

void ArrayPrint::DrawCells(Canvas& canvas, const PageFrame& frame, int row) {
    const std::string& kind = array_.GetAtBuff(0);
    bool total = kind == "4";
    CellFrame cellFrame = FrameOfRowKind(kind);
    for (int column = 1; column <= CMyPrintArray::kColumns; ++column) {
        Rect cell = CellRect(frame, row, column);
        if (cell.Width() <= 0) {
            return;
        }
        DrawCellFrame(canvas, cell, cellFrame);
        // Total rows have their own set of text kinds.
        int cellKind = total ? array_.GetAtTotalType(column) : array_.GetAtNormalType(column);
        DrawCellText(canvas, cell, array_.GetAtBuff(column), cellKind, frame.CharWidth);
    }
}

}  // namespace ledgora
