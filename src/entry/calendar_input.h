// Clicks on the calendar of the date column.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;
class InputDispatch;

// The calendar cell under the point (0..32), or -1 for none.
int CalendarCellAt(const CLedgoraView& view, Point point);

// A day cell enters its number and moves right; "今" and "先" change the month in place.
void CalendarClick(InputDispatch& input, Point point);

}  // namespace ledgora
