// The year label's action: making and showing the book of another year.
#pragma once

namespace ledgora {

class CLedgoraView;

// Asks whether to make a year's book, asks for the year and shows its January; the year
// is created in memory only, so the document stays unmodified.
void CreateYearBook(CLedgoraView& view);

}  // namespace ledgora
