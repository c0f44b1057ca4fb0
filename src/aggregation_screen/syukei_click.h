// A left click on the aggregation screen: the buttons in their order, then the table body.
#pragma once

#include "aggregation_screen/syukei_settlement.h"
#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

// The click entry point of the screen; the shortcut keys simulate a click at a button's
// top-left corner through it. A disabled or selected button takes no click.
void SyukeiClick(CLedgoraView& view, Point point, const AskSettlementMonth& askMonth);

// A click on a body row: the row buttons of trends and details; ledger rows take none.
void SyukeiBodyClick(CLedgoraView& view, Point point);

}  // namespace ledgora
