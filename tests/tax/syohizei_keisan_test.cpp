// The computation worked by hand: each method, each business type, both rates, a refund,
// and sums chosen so that nearly every truncation changes its figure.
#include <gtest/gtest.h>

#include "tax/exact_ratio.h"
#include "tax/syohizei_keisan.h"

namespace ledgora {
namespace {

constexpr SyukeiPeriod kYear2025{{2025, 1}, {2025, 12}};

// Sales 10 % 5,500,999 and 8 % 1,083,500 (tax included), the same in every payment case:
//   課税標準額 10%: 5,500,999 × 100/110 = 5,000,908.18… → 5,000,000 (thousands)
//   課税標準額 8%:  1,083,500 × 100/108 = 1,003,240.74… → 1,003,000
//   消費税額 10%: 5,000,000 × 7.8 % = 390,000;  8%: 1,003,000 × 6.24 % = 62,587.2 → 62,587
//   消費税額 452,587.
constexpr SyohizeiKazeiSums kSales{5500999, 1083500, 0, 0};

struct KeisanCase {
    const char* name;
    SyohizeiKazeiSums sums;
    SyohizeiSettings settings;
    SyukeiPeriod period;
    SyohizeiKeisan expected;
};

SyohizeiKeisan Figures(KazeiHosiki hosiki, std::int64_t kojo10, std::int64_t kojo8,
                       std::int64_t kojo, std::int64_t sasihiki, std::int64_t chiho) {
    SyohizeiKeisan keisan;
    keisan.hosiki = hosiki;
    keisan.hyojun10 = 5000000;
    keisan.hyojun8 = 1003000;
    keisan.hyojun = 6003000;
    keisan.zei10 = 390000;
    keisan.zei8 = 62587;
    keisan.zei = 452587;
    keisan.kojo10 = kojo10;
    keisan.kojo8 = kojo8;
    keisan.kojo = kojo;
    keisan.sasihiki = sasihiki;
    keisan.chiho = chiho;
    keisan.nofu = sasihiki + chiho;
    return keisan;
}

SyohizeiSettings Kani(int jigyoKubun) {
    return {KazeiHosiki::Kani, jigyoKubun, false};
}

// The refund: sales 1,100,000 → 課税標準額 1,000,000, 消費税額 78,000; purchases 3,300,055 ×
// 7.8/110 = 234,003.9 → 234,003; 78,000 − 234,003 = −156,003 is kept in whole yen (還付税額);
// its local part −156,003 × 22/78 = −44,000.84… → −44,000; total −200,003.
SyohizeiKeisan Refund() {
    SyohizeiKeisan keisan;
    keisan.hyojun10 = keisan.hyojun = 1000000;
    keisan.zei10 = keisan.zei = 78000;
    keisan.kojo10 = keisan.kojo = 234003;
    keisan.sasihiki = -156003;
    keisan.kanpu = true;
    keisan.chiho = -44000;
    keisan.nofu = -200003;
    return keisan;
}

SyohizeiKeisan TokureiRefused() {
    SyohizeiKeisan keisan = Figures(KazeiHosiki::Gensoku, 0, 0, 0, 452500, 127600);
    keisan.tokureiRefused = true;
    return keisan;
}

const KeisanCase kCases[] = {
    // 原則課税: purchases 10 % 2,200,050 × 7.8/110 = 156,003.54… → 156,003 and 8 % 540,100 ×
    // 6.24/108 = 31,205.77… → 31,205; 控除 187,208; 452,587 − 187,208 = 265,379 → 265,300;
    // 地方 265,300 × 22/78 = 74,828.2… → 74,800; total 340,100.
    {"general",
     {5500999, 1083500, 2200050, 540100},
     {},
     kYear2025,
     Figures(KazeiHosiki::Gensoku, 156003, 31205, 187208, 265300, 74800)},
    {"general refund", {1100000, 0, 3300055, 0}, {}, kYear2025, Refund()},
    // 簡易課税: 控除 = 452,587 × the deemed rate; the difference in hundreds; 地方 22/78 of it.
    // 第一種 90 %: 407,328.3 → 407,328; 45,259 → 45,200; 12,748.7… → 12,700.
    {"simplified 1", kSales, Kani(1), kYear2025,
     Figures(KazeiHosiki::Kani, 0, 0, 407328, 45200, 12700)},
    // 第二種 80 %: 362,069.6 → 362,069; 90,518 → 90,500; 25,525.6… → 25,500.
    {"simplified 2", kSales, Kani(2), kYear2025,
     Figures(KazeiHosiki::Kani, 0, 0, 362069, 90500, 25500)},
    // 第三種 70 %: 316,810.9 → 316,810; 135,777 → 135,700; 38,274.3… → 38,200.
    {"simplified 3", kSales, Kani(3), kYear2025,
     Figures(KazeiHosiki::Kani, 0, 0, 316810, 135700, 38200)},
    // 第四種 60 %: 271,552.2 → 271,552; 181,035 → 181,000; 51,051.2… → 51,000.
    {"simplified 4", kSales, Kani(4), kYear2025,
     Figures(KazeiHosiki::Kani, 0, 0, 271552, 181000, 51000)},
    // 第五種 50 %: 226,293.5 → 226,293; 226,294 → 226,200; 63,800 exactly.
    {"simplified 5", kSales, Kani(5), kYear2025,
     Figures(KazeiHosiki::Kani, 0, 0, 226293, 226200, 63800)},
    // 第六種 40 %: 181,034.8 → 181,034; 271,553 → 271,500; 76,576.9… → 76,500.
    {"simplified 6", kSales, Kani(6), kYear2025,
     Figures(KazeiHosiki::Kani, 0, 0, 181034, 271500, 76500)},
    // 2割特例 80 %, as 第二種.
    {"special",
     kSales,
     {KazeiHosiki::NiwariTokurei, 1, false},
     kYear2025,
     Figures(KazeiHosiki::NiwariTokurei, 0, 0, 362069, 90500, 25500)},
    // Fiscal year 2027 holds no day of 2023-10 … 2026-09: the general rule without purchases,
    // 452,587 → 452,500; 地方 127,628.2… → 127,600.
    {"special outside its years",
     kSales,
     {KazeiHosiki::NiwariTokurei, 1, false},
     {{2027, 1}, {2027, 12}},
     TokureiRefused()},
    // Simplified with a tax below the deduction cannot go negative: no sales, nothing due.
    {"simplified without sales",
     {0, 0, 50000, 0},
     Kani(1),
     kYear2025,
     [] {
         SyohizeiKeisan keisan;
         keisan.hosiki = KazeiHosiki::Kani;
         return keisan;
     }()},
};

TEST(SyohizeiKeisan, HandWorkedCases) {
    for (const KeisanCase& test : kCases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ComputeSyohizei(test.sums, test.settings, test.period), test.expected);
    }
}

TEST(SyohizeiKeisan, SpecialRuleCoversPeriodsWithADayOfItsSpan) {
    struct Case {
        SyukeiPeriod period;
        bool covers;
    };
    const Case cases[] = {
        {{{2022, 10}, {2023, 9}}, false},  // ends the month before
        {{{2022, 11}, {2023, 10}}, true},  // its last month is the first of the span
        {{{2026, 9}, {2027, 8}}, true},    // its first month is the last of the span
        {{{2026, 10}, {2027, 9}}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CoversNiwariTokurei(test.period), test.covers)
            << test.period.start.year << "/" << test.period.start.month;
    }
}

TEST(ExactRatio, TruncatesTheDecimalTheSumReadsAs) {
    struct Case {
        double value;
        std::int64_t numerator, denominator, expected;
    };
    const Case cases[] = {
        {3.3, 100, 110, 3},  // the binary value lies just below 3.3
        {0.1 + 0.2, 10, 3, 1},
        {1099.99, 100, 110, 999},
        {-3300055, 78, 1100, -234003},  // toward zero
        {110000, 100, 110, 100000},
        {999999999999999, 78, 1100, 70909090909090},
        {1e300, 100, 110, INT64_MAX},
        {1e-300, 100, 110, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TruncatedRatio(test.value, test.numerator, test.denominator), test.expected)
            << test.value;
    }
}

}  // namespace
}  // namespace ledgora
