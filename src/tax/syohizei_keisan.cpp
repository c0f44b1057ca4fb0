// The steps of the consumption tax computation, each with its own truncation.
#include "tax/syohizei_keisan.h"

#include "tax/exact_ratio.h"

namespace ledgora {
namespace {

constexpr YearMonth kTokureiFirst{2023, 10};
constexpr YearMonth kTokureiLast{2026, 9};

// 課税標準額: the sales without their tax (× 100/110 or × 100/108), in whole thousands.
void ComputeHyojun(const SyohizeiKazeiSums& sums, SyohizeiKeisan& keisan) {
    keisan.hyojun10 = TruncatedRatio(sums.uriage10, 100, 110 * 1000) * 1000;
    keisan.hyojun8 = TruncatedRatio(sums.uriage8, 100, 108 * 1000) * 1000;
    keisan.hyojun = keisan.hyojun10 + keisan.hyojun8;
}

// 消費税額: 7.8 % and 6.24 % of the bases, in whole yen.
void ComputeZei(SyohizeiKeisan& keisan) {
    keisan.zei10 = keisan.hyojun10 * 78 / 1000;
    keisan.zei8 = keisan.hyojun8 * 624 / 10000;
    keisan.zei = keisan.zei10 + keisan.zei8;
}

void ComputeKojo(const SyohizeiKazeiSums& sums, const SyohizeiSettings& settings,
                 SyohizeiKeisan& keisan) {
    switch (keisan.hosiki) {
        case KazeiHosiki::Gensoku:
            keisan.kojo10 = TruncatedRatio(sums.siire10, 78, 1100);
            keisan.kojo8 = TruncatedRatio(sums.siire8, 624, 10800);
            keisan.kojo = keisan.kojo10 + keisan.kojo8;
            return;
        case KazeiHosiki::Kani:
            keisan.kojo = keisan.zei * MinasiSiireRitu(settings.jigyoKubun) / 100;
            return;
        case KazeiHosiki::NiwariTokurei:
            keisan.kojo = keisan.zei * 80 / 100;
            return;
    }
}

// 差引税額 in hundreds, 0 when negative except under 原則課税, where a negative difference
// is a refund kept in whole yen; then 地方消費税額 (22/78 of it) and the total.
void ComputeSasihiki(SyohizeiKeisan& keisan) {
    std::int64_t difference = keisan.zei - keisan.kojo;
    if (difference < 0 && keisan.hosiki == KazeiHosiki::Gensoku) {
        keisan.kanpu = true;
        keisan.sasihiki = difference;
        keisan.chiho = difference * 22 / 78;
    } else {
        keisan.sasihiki = difference < 0 ? 0 : TruncatedTo(difference, 100);
        keisan.chiho = TruncatedTo(keisan.sasihiki * 22 / 78, 100);
    }
    keisan.nofu = keisan.sasihiki + keisan.chiho;
}

}  // namespace

int MinasiSiireRitu(int jigyoKubun) {
    static const int kRates[] = {90, 80, 70, 60, 50, 40};
    if (jigyoKubun < kJigyoKubunMin || jigyoKubun > kJigyoKubunMax) {
        return kRates[0];
    }
    return kRates[jigyoKubun - 1];
}

bool CoversNiwariTokurei(const SyukeiPeriod& period) {
    return period.start <= kTokureiLast && period.end >= kTokureiFirst;
}

SyohizeiKeisan ComputeSyohizei(const SyohizeiKazeiSums& sums, const SyohizeiSettings& settings,
                               const SyukeiPeriod& period) {
    SyohizeiKeisan keisan;
    keisan.hosiki = settings.hosiki;
    if (keisan.hosiki == KazeiHosiki::NiwariTokurei && !CoversNiwariTokurei(period)) {
        keisan.hosiki = KazeiHosiki::Gensoku;
        keisan.tokureiRefused = true;
    }
    ComputeHyojun(sums, keisan);
    ComputeZei(keisan);
    ComputeKojo(sums, settings, keisan);
    ComputeSasihiki(keisan);
    return keisan;
}

}  // namespace ledgora
