// Calendar cells as rounded light-green keys over the left third of the panel.
#include "view/calendar_painter.h"

#include <algorithm>
#include <string>

#include "text/cp932.h"
#include "view/cell_text.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// Lays the 33 calendar cells out in a grid of ten columns and paints each as a rounded key with
// its caption. DrawCalendar takes every rectangle from CalendarCellRect and every text from
// CalendarCaption.
constexpr int kCalendarColumns = 10;
constexpr int kCalendarRows = 4;
constexpr int kCalendarWidthShare = 30;

}  // namespace

Rect CalendarCellRect(const Rect& panelArea, int lineHeight, int cell) {
    Rect inner{panelArea.left + 1, panelArea.top + 1, panelArea.right - 1, panelArea.bottom - 1};
    // Whole-pixel division: an inner width of 605 gives cells 20 wide, so ten columns cover 200.
    int width = inner.Width() / kCalendarWidthShare;
    int height = std::min(inner.Height() / kCalendarRows, lineHeight);
    // Cell 31 lands in column 1 (31 % 10) of row 3 (31 / 10).
    int left = inner.left + cell % kCalendarColumns * width;
    int top = inner.top + cell / kCalendarColumns * height;
    return {left, top, left + width, top + height};
}

std::string CalendarCaption(int cell) {
    // Cells count from 0, so day 31 is cell 30.
    if (cell == 31) {
        return "今"_j;
    }
    if (cell == 32) {
        return "先"_j;
    }
    return std::to_string(cell + 1);
}

void DrawCalendar(Canvas& canvas, const Rect& panelArea, int lineHeight) {
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        Rect rect = CalendarCellRect(panelArea, lineHeight, cell);
        canvas.DrawRoundRect(rect, rect.Height() / 2, colors::kDarkGrey, Fill{colors::kLightGreen});
        DrawFittedText(canvas, rect, CalendarCaption(cell), colors::kCaptionBlue);
    }
}

}  // namespace ledgora
