// Taking the table of an aggregation window for its print.
#pragma once

#include "aggregation/syukei_table.h"
#include "screen_print/syukei_screen_print.h"

namespace ledgora {

// The printed columns of the table with the screen's own texts and bars; graph (the page
// setup's graph option) adds the bar columns.
SyukeiScreenSnapshot SnapshotOfSyukeiScreen(const SyukeiTable& table,
                                            const SyukeiTableSource& source, bool graph);

}  // namespace ledgora
