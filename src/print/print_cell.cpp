// Printed cells are black on white; amounts are grouped unless the grouped text does not fit.
#include "print/print_cell.h"

#include "text/group_digits.h"

namespace ledgora {
namespace {

// Draws a printed cell in two independent steps, first the frame and then the text. DrawCellText
// shrinks the cell at its sides and picks the placement from the cell kind, with DrawCenteredText
// serving both the centered kinds and the parts of a split cell. The boxes are filled, so a frame
// drawn after its text would cover it.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kTextInset = 3;
constexpr int kDoubleInset = 3;

// Cells from 0 to 10 and from 10 to 20 are framed as 0 to 11 and 10 to 21, overlapping by the one
// unit of their common border.
Rect Grown(const Rect& cell) {
    return {cell.left, cell.top, cell.right + 1, cell.bottom + 1};
}

Rect Inset(const Rect& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

void DrawAmount(Canvas& canvas, const Rect& inner, const std::string& text, int charWidth) {
    Rect area = inner;
    area.right -= charWidth / 2;
    // The leading space is measured with the digits, so an amount counts as fitting only if a gap
    // remains at the left. The ungrouped fallback is not measured again.
    std::string grouped = " " + GroupDigits(text);
    if (canvas.TextWidth(grouped) > area.Width()) {
        grouped = " " + text;
    }
    canvas.DrawText(area, grouped, TextAlign::Right, kBlack);
}

// Splits "4/15" into "4" and "15". The slash is drawn on its own, centered in the whole cell, so
// it stands at the same place in every row however long the parts are. A text without a slash
// draws nothing.
void DrawSplit(Canvas& canvas, const Rect& inner, const std::string& text) {
    std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return;
    }
    // With an odd width the right half gets the extra unit: a width of 11 splits into 5 and 6.
    int middle = inner.left + inner.Width() / 2;
    DrawCenteredText(canvas, inner, "/");
    DrawCenteredText(canvas, {inner.left, inner.top, middle, inner.bottom}, text.substr(0, slash));
    DrawCenteredText(canvas, {middle, inner.top, inner.right, inner.bottom},
                     text.substr(slash + 1));
}

}  // namespace

void DrawCellFrame(Canvas& canvas, const Rect& cell, CellFrame frame) {
    Rect box = Grown(cell);
    switch (frame) {
        case CellFrame::None:
            return;
        case CellFrame::Plain:
            canvas.DrawFramedRect(box, kBlack, {kWhite, Hatch::Solid});
            return;
        case CellFrame::HorizontalHatch:
            canvas.DrawFramedRect(box, kBlack, {kBlack, Hatch::Horizontal});
            return;
        case CellFrame::BackDiagonalHatch:
            canvas.DrawFramedRect(box, kBlack, {kBlack, Hatch::BackwardDiagonal});
            return;
        case CellFrame::Double:
            canvas.DrawFramedRect(box, kBlack, {kWhite, Hatch::Solid});
            // The inner box has to come second, since the outer one is filled and would hide it.
            canvas.DrawFramedRect(Inset(box, kDoubleInset, kDoubleInset), kBlack,
                                  {kWhite, Hatch::Solid});
            return;
    }
}

void DrawCenteredText(Canvas& canvas, const Rect& rect, const std::string& text) {
    if (text.empty()) {
        return;
    }
    bool fits = canvas.TextWidth(text) <= rect.Width();
    canvas.DrawText(rect, text, fits ? TextAlign::Center : TextAlign::Left, kBlack);
}

void DrawCellText(Canvas& canvas, const Rect& cell, const std::string& text, int kind,
                  int charWidth) {
    if (text.empty()) {
        return;
    }
    Rect inner = Inset(cell, kTextInset, 0);
    switch (kind) {
        case kCellAmount:
            DrawAmount(canvas, inner, text, charWidth);
            return;
        case kCellSplit:
            DrawSplit(canvas, inner, text);
            return;
        case kCellLeft:
            canvas.DrawText(inner, text, TextAlign::Left, kBlack);
            return;
        case kCellRight:
            canvas.DrawText(inner, text, TextAlign::Right, kBlack);
            return;
        // Kinds without a case of their own are centered, as kCellCentered is.
        default:
            DrawCenteredText(canvas, inner, text);
            return;
    }
}

}  // namespace ledgora
