// The captions and styles of every frame cell of the aggregation screen.
#pragma once

#include "aggregation_screen/syukei_buttons.h"

namespace ledgora {

class CLedgoraView;

// The facts of the window's book and scroll position the buttons read.
SyukeiButtonFacts SyukeiButtonFactsOf(const CLedgoraView& view);

// Period, title, subtitle, header and totals of the table, the buttons, the prompt line.
void UpdateSyukeiCaptions(CLedgoraView& view);

}  // namespace ledgora
