// The consumption tax due from the year's tax-inclusive taxable sales and purchases, under
// the general rule, the simplified rule or the 20 % special rule.
#pragma once

#include <cstdint>

#include "store/fiscal_period.h"
#include "tax/syohizei_settings.h"

namespace ledgora {

// Tax-inclusive sums of the period, sales net of returns.
struct SyohizeiKazeiSums {
    double uriage10 = 0;
    double uriage8 = 0;
    double siire10 = 0;
    double siire8 = 0;
};

// Every figure of the computation, each already truncated as the return asks.
struct SyohizeiKeisan {
    KazeiHosiki hosiki = KazeiHosiki::Gensoku;  // the method computed with
    bool tokureiRefused = false;                // 2割特例 asked for a period it does not cover
    std::int64_t hyojun10 = 0, hyojun8 = 0, hyojun = 0;  // 課税標準額
    std::int64_t zei10 = 0, zei8 = 0, zei = 0;           // 消費税額
    std::int64_t kojo10 = 0, kojo8 = 0;  // 控除対象仕入税額 per rate (原則課税)
    std::int64_t kojo = 0;               // 控除対象仕入税額
    std::int64_t sasihiki = 0;  // 差引税額, or under 原則課税 the 還付税額 when negative
    bool kanpu = false;
    std::int64_t chiho = 0;  // 地方消費税額
    std::int64_t nofu = 0;   // 納付税額合計
    bool operator==(const SyohizeiKeisan&) const = default;
};

// The deemed purchase rate of a business type of the simplified rule, in percent.
int MinasiSiireRitu(int jigyoKubun);

// Whether the tax period includes a day of 2023-10-01 … 2026-09-30, the span of 2割特例.
bool CoversNiwariTokurei(const SyukeiPeriod& period);

// The computation for the period's sums (the settings' exempt flag is the caller's concern).
SyohizeiKeisan ComputeSyohizei(const SyohizeiKazeiSums& sums, const SyohizeiSettings& settings,
                               const SyukeiPeriod& period);

}  // namespace ledgora
