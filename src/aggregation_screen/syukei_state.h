// What an aggregation window keeps beside its parameters: results and the table shown.
#pragma once

#include "aggregation/syukei.h"
#include "aggregation/syukei_table.h"
#include "view/screen_state.h"

namespace ledgora {

class CLedgoraView;

struct SyukeiState : ScreenState {
    SyukeiResults results;
    // The table model of the results: what is drawn, printed and copied.
    SyukeiTable table;
    // The account dictionary has a statement structure (read at each run).
    bool statementStructure = false;
};

// The aggregation state of a wired window.
SyukeiState& SyukeiStateOf(CLedgoraView& view);
const SyukeiState& SyukeiStateOf(const CLedgoraView& view);

// What the table texts of the window read: its parameters, results and book.
SyukeiTableSource SyukeiSourceOf(const CLedgoraView& view);

// The number of rows of the window's table.
int SyukeiTableRows(const CLedgoraView& view);

}  // namespace ledgora
