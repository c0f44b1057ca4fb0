// The first-level item a detail row belongs to, for the windows its row buttons open.
#pragma once

#include "aggregation/mesai_table.h"
#include "aggregation_screen/syukei_breakdown.h"

namespace ledgora {

// In a breakdown that mixes accounts and descriptions, the code of the nearest row above a
// second-level row that is of the first level's kind; 0 otherwise.
int OwningFirstLevelCode(const MesaiTable& table, SyukeiLevels levels, int row);

}  // namespace ledgora
