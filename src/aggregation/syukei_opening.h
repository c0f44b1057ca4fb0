// The parameters an aggregation window opens with from the 集計 button.
#pragma once

#include "store/syukei_params.h"

namespace ledgora {

// The yearly P&L detail, accounts with their sub-accounts; the current month stays as it is.
inline void SetOpeningSyukeiQuery(SyukeiQuery& query) {
    query.type = kTypeMesai;
    query.kind = kKindSoneki;
    query.level1 = kLevelKamoku;
    query.level2 = kLevelKamokuSaimoku;
    query.granularity = kGranularityYear;
}

// The opening query in the aggregation screen; the form flags stay as they are.
inline void SetOpeningSyukeiParams(SyukeiParams& params) {
    params.window.screenMode = kScreenSyukei;
    SetOpeningSyukeiQuery(params.query);
}

}  // namespace ledgora
