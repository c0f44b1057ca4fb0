// Running a window's aggregation and showing its table.
#pragma once

namespace ledgora {

class CLedgoraView;

// Syukei over the window's parameters, then the table from its first row with a full
// redraw. A run stopped by a message shows an empty table.
void RunSyukeiAndShow(CLedgoraView& view);

// Builds the table of the results again (the ledger layout changed) and lays the window out
// for its columns, keeping the scroll position.
void RelayoutSyukei(CLedgoraView& view);

}  // namespace ledgora
