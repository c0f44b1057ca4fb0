// A window's aggregation parameters: screen mode, book form and what to aggregate over when.
#pragma once

#include <cstdint>

#include "store/fiscal_period.h"

namespace ledgora {

// Screen modes of a window.
enum ScreenMode : std::int32_t {
    kScreenKinyu = 0,    // entry
    kScreenDicEdit = 1,  // dictionary edit
    kScreenSyukei = 2,   // aggregation
};

// What an aggregation window shows.
enum SyukeiType : std::int32_t {
    kTypeSuii = 0,     // 推移
    kTypeMesai = 1,    // 明細
    kTypeMototyo = 2,  // 元帳
};

// Which statement the aggregation builds.
enum SyukeiKind : std::int32_t {
    kKindSoneki = 0,    // 損益
    kKindTaisyaku = 1,  // 貸借
    kKindSisan = 2,     // 試算
};

// Detail breakdown of one level.
enum SyukeiLevel : std::int32_t {
    kLevelNone = 0,
    kLevelKamoku = 1,         // 科目, rolled up to the group parent
    kLevelKamokuSaimoku = 2,  // 科目 細目, one by one
    kLevelTekiyo = 3,         // 摘要, rolled up
    kLevelTekiyoSaimoku = 4,  // 摘要 細目, one by one
};

// Length of the aggregated periods.
enum SyukeiGranularity : std::int32_t {
    kGranularityMonth = 0,  // 月次
    kGranularityYear = 1,   // 年次
    kGranularitySogo = 2,   // 総合
};

struct SyukeiParams {
    ScreenMode screenMode = kScreenKinyu;
    std::int32_t SuitotyoForm = 0;
    std::int32_t GenkinSyusi = 0;
    std::int32_t SyusiFukusya = 0;
    SyukeiType type = kTypeSuii;
    SyukeiKind kind = kKindSoneki;
    SyukeiLevel level1 = kLevelNone;
    SyukeiLevel level2 = kLevelNone;
    std::int16_t item1 = 0;
    std::int16_t item1Class = 0;
    std::int16_t item2 = 0;
    std::int16_t item2Class = 0;
    std::int32_t profitColumn = 0;
    std::int32_t netWorthColumn = 0;
    std::int32_t descriptionTrend = 0;
    std::int32_t classTotalsOnly = 0;
    std::int32_t returnFlag = 0;
    std::int32_t ledgerFlag = 0;
    std::int16_t savedItem1 = 0;
    std::int16_t savedItem1Class = 0;
    std::int16_t savedItem2 = 0;
    std::int16_t currentYear = 0;
    std::int16_t currentMonth = 0;
    SyukeiGranularity granularity = kGranularityMonth;
    std::int16_t settlementMonth = 12;
    SyukeiPeriod wholePeriod;
    SyukeiPeriod currentPeriod;
};

}  // namespace ledgora
