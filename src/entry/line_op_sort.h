// The button "日付整列": putting the shown month's lines in date order.
#pragma once

namespace ledgora {

class CLedgoraView;

// Sorts the month by date (the previous calendar month's dates first, equal dates keeping
// their order), then removes the blank lines.
void SortByDate(CLedgoraView& view);

}  // namespace ledgora
