// Faces and captions of frame cells.
#include "view/frame_cell_painter.h"

#include "view/cell_text.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// Paints a frame cell in two steps: the face for its style's look, then the text on top.
// DrawFrameCell looks the style up once and passes its look and fill to DrawCellFace, which picks
// one of the three helpers. Each helper lays down the fill before its edge lines, so the lines
// stay visible.
void DrawRaised(Canvas& canvas, const Rect& rect, Rgb fill) {
    canvas.DrawFramedRect(rect, colors::kBlack, Fill{fill});
    canvas.DrawLine(rect.left + 1, rect.top + 1, rect.right - 1, rect.top + 1, colors::kWhite);
    canvas.DrawLine(rect.left + 1, rect.top + 1, rect.left + 1, rect.bottom - 1, colors::kWhite);
}

// The dark lines run one pixel inside the right and bottom: a rect from 0 to 10 gets them at 9.
void DrawFlat(Canvas& canvas, const Rect& rect, Rgb fill) {
    canvas.FillRect(rect, fill);
    canvas.DrawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom, colors::kDarkGrey);
    canvas.DrawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, colors::kDarkGrey);
}

void DrawSunken(Canvas& canvas, const Rect& rect, Rgb fill) {
    canvas.FillRect(rect, fill);
    canvas.DrawLine(rect.left, rect.top, rect.right, rect.top, colors::kDarkGrey);
    canvas.DrawLine(rect.left, rect.top, rect.left, rect.bottom, colors::kDarkGrey);
}

}  // namespace

void DrawCellFace(Canvas& canvas, const Rect& rect, CellLook look, Rgb fill) {
    switch (look) {
        case CellLook::Raised:
            DrawRaised(canvas, rect, fill);
            return;
        case CellLook::Flat:
            DrawFlat(canvas, rect, fill);
            return;
        case CellLook::Sunken:
            DrawSunken(canvas, rect, fill);
            return;
    }
}

void DrawFrameCell(Canvas& canvas, const FrameCell& cell, const ScreenMetrics& metrics) {
    const CellStyle& style = CellStyleOf(cell.style);
    DrawCellFace(canvas, cell.rect, style.look, style.fill);
    // An amount style returns here even when the caption is empty, so its key label is never
    // drawn.
    if (style.amountText) {
        if (!cell.caption.empty()) {
            DrawAmountText(canvas, cell.rect, cell.caption, metrics.averageCharWidth, style.text);
        }
        return;
    }
    // The label follows the caption without a separator; an empty label leaves the caption as it
    // is.
    std::string text = style.appendsKeyLabel ? cell.caption + cell.keyLabel : cell.caption;
    DrawFittedText(canvas, cell.rect, text, style.text);
}

}  // namespace ledgora
