// The calendar of the date column: 31 day cells and the cells "今" and "先".
#pragma once

#include <string>

#include "platform/canvas.h"

namespace ledgora {

constexpr int kCalendarCells = 33;

// The rectangle of calendar cell k (0..39) inside the panel area.
Rect CalendarCellRect(const Rect& panelArea, int lineHeight, int cell);

// The caption of calendar cell 0..32: the day number, "今" or "先".
std::string CalendarCaption(int cell);
void DrawCalendar(Canvas& canvas, const Rect& panelArea, int lineHeight);

}  // namespace ledgora
