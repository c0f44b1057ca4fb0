// A window's parameters: its own state (screen mode, book form) and its aggregation query.
#pragma once

#include <cstddef>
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

// What an aggregation computes: the statement, its breakdown and items, the month it is
// centred on and the periods. The engines read and write only this part.
struct SyukeiQuery {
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
    // The last ledger subject, kept while a detail clears the items.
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

// The window's own state: its screen mode, the entry screen's book form and how an
// aggregation window was opened.
struct SyukeiWindowState {
    ScreenMode screenMode = kScreenKinyu;
    std::int32_t SuitotyoForm = 0;
    std::int32_t GenkinSyusi = 0;
    std::int32_t SyusiFukusya = 0;
    // Set in a window opened for a row (明細 reads 戻る) and in one opened as a ledger.
    std::int32_t returnFlag = 0;
    std::int32_t ledgerFlag = 0;
};

// A window's parameter record: its state first, then its query. It is copied by value
// between a window and the book's spare record and never written to a file.
struct SyukeiParams {
    SyukeiWindowState window;
    SyukeiQuery query;
};

// The screen mode and the three form flags open the record as four 32-bit fields; every
// field is a fixed-width integer, so a 32-bit build lays it out the same way.
static_assert(offsetof(SyukeiParams, window) == 0);
static_assert(offsetof(SyukeiWindowState, screenMode) == 0);
static_assert(offsetof(SyukeiWindowState, SuitotyoForm) == 4);
static_assert(offsetof(SyukeiWindowState, GenkinSyusi) == 8);
static_assert(offsetof(SyukeiWindowState, SyusiFukusya) == 12);
static_assert(sizeof(SyukeiWindowState) == 24);
static_assert(offsetof(SyukeiQuery, item1) == 16);
static_assert(offsetof(SyukeiQuery, profitColumn) == 24);
static_assert(offsetof(SyukeiQuery, savedItem1) == 40);
static_assert(offsetof(SyukeiQuery, granularity) == 52);
static_assert(offsetof(SyukeiQuery, settlementMonth) == 56);
static_assert(offsetof(SyukeiQuery, wholePeriod) == 58);
static_assert(offsetof(SyukeiQuery, currentPeriod) == 66);
static_assert(sizeof(SyukeiQuery) == 76);
static_assert(offsetof(SyukeiParams, query) == sizeof(SyukeiWindowState));

}  // namespace ledgora
