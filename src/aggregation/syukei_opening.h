// The parameters an aggregation window opens with from the 集計 button.
#pragma once

#include "store/syukei_params.h"

namespace ledgora {

// The yearly P&L detail, accounts with their sub-accounts, in the aggregation screen; the
// form flags and the current month stay as they are.
inline void SetOpeningSyukeiParams(SyukeiParams& params) {
    params.screenMode = kScreenSyukei;
    params.type = kTypeMesai;
    params.kind = kKindSoneki;
    params.level1 = kLevelKamoku;
    params.level2 = kLevelKamokuSaimoku;
    params.granularity = kGranularityYear;
}

}  // namespace ledgora
