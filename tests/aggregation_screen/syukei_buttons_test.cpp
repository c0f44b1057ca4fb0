// The screen core's rules: button captions and styles, breakdown steps, period steps and the
// first-level owner of a detail row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "aggregation/syukei_opening.h"
#include "aggregation_screen/syukei_breakdown.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_period_step.h"
#include "aggregation_screen/syukei_row_owner.h"
#include "text/cp932.h"
#include "view/cell_style.h"

namespace ledgora::testing {
namespace {

// A yearly P&L detail of the middle one of three fiscal years ending in March.
SyukeiParams MiddleYearDetail() {
    // The opening parameters supply the rest, including kLevelKamoku and kLevelKamokuSaimoku as
    // the two levels, which the expected styles below rely on. The whole period is three fiscal
    // years and the current one is in the middle, so a step is possible in both directions.
    SyukeiParams params;
    SetOpeningSyukeiParams(params);
    params.query.settlementMonth = 3;
    params.query.wholePeriod = {MonthAt(2024, 4), MonthAt(2027, 3)};
    params.query.currentPeriod = {MonthAt(2025, 4), MonthAt(2026, 3)};
    params.query.currentYear = 2025;
    params.query.currentMonth = 4;
    return params;
}

SyukeiButtonFacts Facts() {
    SyukeiButtonFacts facts;
    // November 2026 lies in the third fiscal year, four months before the whole period ends in
    // March 2027. The gap lets a test tell whether 翌期 stops at the last data or at the end of the
    // books.
    facts.lastDataMonth = MonthAt(2026, 11);
    facts.rowCount = 6;
    return facts;
}

std::map<int, std::string> CaptionsOf(const std::vector<SyukeiButtonLook>& looks) {
    std::map<int, std::string> captions;
    for (const SyukeiButtonLook& look : looks) {
        captions[look.cell] = ToUtf8(look.caption);
    }
    return captions;
}

TEST(SyukeiButtons, CaptionsOfTheOpeningDetail) {
    // The last digit groups the buttons: 2, 12 and 22 choose the kind, 3, 13 and 23 the type, 4,
    // 14 and 24 the granularity, 5, 15 and 25 the first breakdown level, 6, 16 and 26 the second.
    // Cells 62 to 65 have empty captions but still have to be present, because whole maps are
    // compared.
    std::map<int, std::string> want{
        {1, "戻る"},   {2, "損益"},   {3, "明細"},   {4, "月次"},   {5, "科目1"},
        {6, "科目2"},  {11, "前期"},  {12, "貸借"},  {13, "推移"},  {14, "年次"},
        {15, "摘要1"}, {16, "摘要2"}, {21, "翌期"},  {22, "試算"},  {23, "元帳"},
        {24, "総合"},  {25, "細目1"}, {26, "細目2"}, {60, "元帳1"}, {61, "3月決算"},
        {62, ""},      {63, ""},      {64, ""},      {65, ""},      {66, "摘要推移"},
        {67, "ﾍﾙﾌﾟ"},  {68, "1 / 6"},
    };
    EXPECT_EQ(CaptionsOf(SyukeiButtonLooks(MiddleYearDetail(), Facts())), want);
}

TEST(SyukeiButtons, CaptionsThatFollowTheWindow) {
    struct Case {
        const char* name;
        // Applied to fresh parameters and facts in each case, so a case states just its difference
        // from the middle-year detail.
        std::function<void(SyukeiParams&, SyukeiButtonFacts&)> change;
        int cell;
        const char* want;
    } cases[] = {
        {"明細 of a window opened for a row",
         [](SyukeiParams& p, auto&) { p.window.returnFlag = 1; }, 3, "戻る"},
        {"ledger layout 2", [](auto&, SyukeiButtonFacts& f) { f.ledgerLayout = 2; }, 60, "元帳2"},
        {"ledger layout 3", [](auto&, SyukeiButtonFacts& f) { f.ledgerLayout = 3; }, 60, "元帳3"},
        {"ledger layout 7", [](auto&, SyukeiButtonFacts& f) { f.ledgerLayout = 7; }, 60, "元帳1"},
        {"settlement month", [](SyukeiParams& p, auto&) { p.query.settlementMonth = 12; }, 61,
         "12月決算"},
        {"row counter",
         [](auto&, SyukeiButtonFacts& f) {
             // topRow counts from 0 and the caption from 1, so a topRow of 2 reads 3 / 25.
             f.topRow = 2;
             f.rowCount = 25;
         },
         68, "3 / 25"},
        {"ledger with a second item",
         [](SyukeiParams& p, auto&) {
             // Three things each turn 元帳 into 親元帳 while a ledger is shown: a second item, a
             // subject inside a group, and a subject that is a group itself. The plain account at
             // the end has none of them and keeps 元帳.
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
             p.query.item2 = 12;
         },
         23, "親元帳"},
        {"ledger of a group member",
         [](SyukeiParams& p, SyukeiButtonFacts& f) {
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
             f.subjectHasGroupParent = true;
         },
         23, "親元帳"},
        {"ledger of a group",
         [](SyukeiParams& p, SyukeiButtonFacts& f) {
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
             f.subjectIsGroupParent = true;
         },
         23, "親元帳"},
        {"ledger of a plain account",
         [](SyukeiParams& p, auto&) {
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
         },
         23, "元帳"},
    };
    for (const Case& c : cases) {
        SyukeiParams params = MiddleYearDetail();
        SyukeiButtonFacts facts = Facts();
        c.change(params, facts);
        EXPECT_EQ(CaptionsOf(SyukeiButtonLooks(params, facts))[c.cell], c.want) << c.name;
    }
}

// Later rules override earlier ones; styles 8 and 10 take no clicks.
TEST(SyukeiButtons, StyleRules) {
    constexpr int B = kStyleButton, D = kStyleDisabled, S = kStyleSunken, O = kStyleOn;
    struct Case {
        const char* name;
        std::function<void(SyukeiParams&, SyukeiButtonFacts&)> change;
        // Lists the buttons a case is about; the styles of the others are not checked.
        std::map<int, int> want;
    } cases[] = {
        {"detail: type, kind, granularity and levels selected; 元帳 without a subject",
         [](auto&, auto&) {},
         {{2, S},
          {12, B},
          {22, B},
          {3, S},
          {13, B},
          {4, B},
          {14, S},
          {24, B},
          {5, O},
          {15, B},
          {25, B},
          {6, O},
          {16, B},
          {26, O},
          {23, D},
          {11, B},
          {21, B},
          {66, B}}},
        {"detail with a saved ledger subject keeps 元帳",
         [](SyukeiParams& p, auto&) { p.query.savedItem1 = 20; },
         {{23, B}}},
        {"trend of all items: kinds open, breakdown and 総合 disabled",
         [](SyukeiParams& p, auto&) { p.query.type = kTypeSuii; },
         {{2, S},
          {12, B},
          {22, B},
          {13, S},
          {3, B},
          {24, D},
          {5, D},
          {6, D},
          {25, D},
          {26, D},
          {15, D}}},
        {"trend of one item: kinds disabled, levels shown selected",
         [](SyukeiParams& p, auto&) {
             // One item settles the kind: the current 損益 stays sunken while 貸借 and 試算 are
             // disabled. The breakdown buttons that are O in the detail above become S, and the
             // unselected ones D, so here they just display the levels.
             p.query.type = kTypeSuii;
             p.query.item1 = 20;
         },
         {{2, S}, {12, D}, {22, D}, {5, S}, {6, S}, {26, S}, {15, D}, {25, D}}},
        {"trend of a class total disables the kinds",
         [](SyukeiParams& p, auto&) {
             p.query.type = kTypeSuii;
             // A class alone is enough: no first item is set, and the kinds are disabled as they
             // are for a single item.
             p.query.item2Class = 4;
         },
         {{12, D}, {22, D}}},
        {"parent ledger window: 元帳 switched on",
         [](SyukeiParams& p, auto&) {
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
             // The ledger flag makes the difference between O here and S in the next case, which
             // has the same subject without it.
             p.window.ledgerFlag = 1;
         },
         {{23, O}, {3, B}, {13, B}, {12, D}}},
        {"ledger: 元帳 selected",
         [](SyukeiParams& p, auto&) {
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
         },
         {{23, S}}},
        {"ledger with a second item: 親元帳 clickable",
         [](SyukeiParams& p, auto&) {
             // The flag alone would give O, as in the parent ledger window above. The rule for the
             // second item comes later and wins, which leaves 親元帳 clickable.
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
             p.query.item2 = 12;
             p.window.ledgerFlag = 1;
         },
         {{23, B}}},
        {"ledger of a group member: 親元帳 clickable",
         [](SyukeiParams& p, SyukeiButtonFacts& f) {
             p.query.type = kTypeMototyo;
             p.query.item1 = 20;
             f.subjectHasGroupParent = true;
         },
         {{23, B}}},
        {"first period: 前期 disabled",
         [](SyukeiParams& p, auto&) { p.query.currentPeriod.start = p.query.wholePeriod.start; },
         {{11, D}, {21, B}}},
        {"last data month: 翌期 disabled although the books run longer",
         [](SyukeiParams& p, auto&) {
             // With monthly steps the limit is the last data month, 2026/11, though the whole
             // period runs to 2027/3. 前期 stays open.
             p.query.granularity = kGranularityMonth;
             p.query.currentPeriod = {MonthAt(2026, 11), MonthAt(2026, 11)};
         },
         {{11, B}, {21, D}, {4, S}}},
        {"last fiscal year: 翌期 disabled",
         [](SyukeiParams& p, auto&) {
             p.query.currentPeriod = {MonthAt(2026, 4), MonthAt(2027, 3)};
         },
         {{21, D}}},
        {"摘要推移 switched on",
         [](SyukeiParams& p, auto&) { p.query.descriptionTrend = 1; },
         {{66, O}}},
        {"description levels",
         [](SyukeiParams& p, auto&) {
             // The sub form as first level lights two buttons, 摘要1 and 細目1; the plain kLevelTekiyo
             // as second level lights just 摘要2.
             p.query.level1 = kLevelTekiyoSaimoku;
             p.query.level2 = kLevelTekiyo;
         },
         {{5, B}, {15, O}, {25, O}, {6, B}, {16, O}, {26, B}}},
    };
    for (const Case& c : cases) {
        SyukeiParams params = MiddleYearDetail();
        SyukeiButtonFacts facts = Facts();
        c.change(params, facts);
        std::map<int, int> styles;
        for (const SyukeiButtonLook& look : SyukeiButtonLooks(params, facts)) {
            styles[look.cell] = look.style;
        }
        for (auto [cell, style] : c.want) {
            EXPECT_EQ(styles[cell], style) << c.name << ", button " << cell;
        }
    }
}

// A first-level button pressed on its own kind ends the breakdown; on the other kind it switches
// over and keeps the plain or sub form. A second level that would then repeat the first moves to
// the sub form: 科目1 turns kLevelTekiyo, kLevelKamoku into kLevelKamoku, kLevelKamokuSaimoku. Below
// a first level already in sub form, a second of the same kind is dropped: 科目1 turns
// kLevelTekiyoSaimoku, kLevelKamoku into kLevelKamokuSaimoku, kLevelNone.
TEST(SyukeiBreakdown, ButtonsStepTheLevels) {
    struct Case {
        // 細目1, 科目2 and 摘要2 need a first level, and 細目2 also a second one. 摘要2 on
        // kLevelTekiyoSaimoku, kLevelKamoku makes the first level the plain kLevelTekiyo, so that
        // kLevelTekiyoSaimoku fits below it. 細目2 on kLevelKamoku, kLevelKamokuSaimoku drops the
        // second level, because its plain form would repeat the first.
        int button;
        SyukeiLevels from;
        // std::nullopt says that the click changes nothing. SyukeiLevels{} is a different answer:
        // both levels are now off.
        std::optional<SyukeiLevels> want;
    } cases[] = {
        // 科目1
        {5, {kLevelNone, kLevelNone}, SyukeiLevels{kLevelKamoku, kLevelNone}},
        {5, {kLevelKamoku, kLevelKamokuSaimoku}, SyukeiLevels{}},
        {5, {kLevelTekiyoSaimoku, kLevelKamoku}, SyukeiLevels{kLevelKamokuSaimoku, kLevelNone}},
        {5, {kLevelTekiyo, kLevelKamoku}, SyukeiLevels{kLevelKamoku, kLevelKamokuSaimoku}},
        {5, {kLevelTekiyo, kLevelTekiyo}, SyukeiLevels{kLevelKamoku, kLevelTekiyo}},
        // 摘要1
        {15, {kLevelTekiyoSaimoku, kLevelKamoku}, SyukeiLevels{}},
        {15, {kLevelKamokuSaimoku, kLevelTekiyo}, SyukeiLevels{kLevelTekiyoSaimoku, kLevelNone}},
        {15, {kLevelKamoku, kLevelTekiyo}, SyukeiLevels{kLevelTekiyo, kLevelTekiyoSaimoku}},
        {15, {kLevelNone, kLevelNone}, SyukeiLevels{kLevelTekiyo, kLevelNone}},
        // 細目1
        {25, {kLevelKamoku, kLevelKamokuSaimoku}, SyukeiLevels{kLevelKamokuSaimoku, kLevelNone}},
        {25, {kLevelKamokuSaimoku, kLevelKamoku}, SyukeiLevels{kLevelKamoku, kLevelKamokuSaimoku}},
        {25, {kLevelTekiyo, kLevelTekiyo}, SyukeiLevels{kLevelTekiyoSaimoku, kLevelNone}},
        {25, {kLevelTekiyoSaimoku, kLevelTekiyo}, SyukeiLevels{kLevelTekiyo, kLevelTekiyoSaimoku}},
        {25, {kLevelTekiyo, kLevelKamoku}, SyukeiLevels{kLevelTekiyoSaimoku, kLevelKamoku}},
        {25, {kLevelNone, kLevelNone}, std::nullopt},
        // 科目2
        {6, {kLevelNone, kLevelNone}, std::nullopt},
        {6, {kLevelKamoku, kLevelNone}, SyukeiLevels{kLevelKamoku, kLevelKamokuSaimoku}},
        {6, {kLevelKamoku, kLevelKamokuSaimoku}, SyukeiLevels{kLevelKamoku, kLevelNone}},
        {6, {kLevelKamokuSaimoku, kLevelTekiyo}, SyukeiLevels{kLevelKamoku, kLevelKamokuSaimoku}},
        {6, {kLevelTekiyo, kLevelTekiyoSaimoku}, SyukeiLevels{kLevelTekiyo, kLevelKamokuSaimoku}},
        {6, {kLevelTekiyo, kLevelNone}, SyukeiLevels{kLevelTekiyo, kLevelKamoku}},
        // 摘要2
        {16, {kLevelNone, kLevelNone}, std::nullopt},
        {16, {kLevelKamoku, kLevelTekiyoSaimoku}, SyukeiLevels{kLevelKamoku, kLevelNone}},
        {16, {kLevelTekiyoSaimoku, kLevelKamoku}, SyukeiLevels{kLevelTekiyo, kLevelTekiyoSaimoku}},
        {16, {kLevelTekiyo, kLevelNone}, SyukeiLevels{kLevelTekiyo, kLevelTekiyoSaimoku}},
        {16, {kLevelKamoku, kLevelKamokuSaimoku}, SyukeiLevels{kLevelKamoku, kLevelTekiyoSaimoku}},
        {16, {kLevelKamokuSaimoku, kLevelNone}, SyukeiLevels{kLevelKamokuSaimoku, kLevelTekiyo}},
        // 細目2
        {26, {kLevelKamoku, kLevelNone}, std::nullopt},
        {26, {kLevelTekiyo, kLevelKamoku}, SyukeiLevels{kLevelTekiyo, kLevelKamokuSaimoku}},
        {26, {kLevelTekiyo, kLevelKamokuSaimoku}, SyukeiLevels{kLevelTekiyo, kLevelKamoku}},
        {26, {kLevelKamoku, kLevelKamokuSaimoku}, SyukeiLevels{kLevelKamoku, kLevelNone}},
        {26, {kLevelKamoku, kLevelTekiyo}, SyukeiLevels{kLevelKamoku, kLevelTekiyoSaimoku}},
        {26, {kLevelKamoku, kLevelTekiyoSaimoku}, SyukeiLevels{kLevelKamoku, kLevelTekiyo}},
        {26, {kLevelTekiyo, kLevelTekiyoSaimoku}, SyukeiLevels{kLevelTekiyo, kLevelNone}},
        // Not a breakdown button.
        {3, {kLevelKamoku, kLevelNone}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<SyukeiLevels> got = LevelsAfterClick(c.button, c.from);
        EXPECT_EQ(got, c.want) << "button " << c.button << " from " << c.from.level1 << ","
                               << c.from.level2;
    }
}

TEST(SyukeiBreakdown, FromNoBreakdownAsTheHelpDescribes) {
    SyukeiLevels levels;
    // Each click starts from the previous answer: 科目1 gives kLevelKamoku, 科目2 adds
    // kLevelKamokuSaimoku, 細目1 makes that the first level and so leaves no room for a second, and
    // 細目2 then has nothing to change. Dereferencing needs a filled optional, which the first three
    // clicks return.
    levels = *LevelsAfterClick(kSyukeiKamoku1, levels);
    levels = *LevelsAfterClick(kSyukeiKamoku2, levels);
    EXPECT_EQ(levels, (SyukeiLevels{kLevelKamoku, kLevelKamokuSaimoku}));
    levels = *LevelsAfterClick(kSyukeiSaimoku1, levels);
    EXPECT_EQ(levels, (SyukeiLevels{kLevelKamokuSaimoku, kLevelNone}));
    EXPECT_FALSE(LevelsAfterClick(kSyukeiSaimoku2, levels));
}

TEST(SyukeiPeriodStep, StepsByTypeAndGranularity) {
    struct Case {
        const char* name;
        SyukeiType type;
        SyukeiGranularity granularity;
        // The step starts from this period. A refused step leaves the current month at 2025/4 from
        // MiddleYearDetail, even where the period lies elsewhere.
        SyukeiPeriod current;
        // -1 goes back, 1 forward. A monthly detail or ledger moves by one month, so 2025/1 back
        // is 2024/12; a monthly trend covers a fiscal year and moves by twelve, from 2025/4 to
        // 2026/4.
        int direction;
        bool stepped;
        YearMonth want;  // (currentYear, currentMonth) afterwards
    } cases[] = {
        {"monthly detail back",
         kTypeMesai,
         kGranularityMonth,
         {MonthAt(2025, 1), MonthAt(2025, 1)},
         -1,
         true,
         MonthAt(2024, 12)},
        {"monthly ledger forward",
         kTypeMototyo,
         kGranularityMonth,
         {MonthAt(2025, 12), MonthAt(2025, 12)},
         1,
         true,
         MonthAt(2026, 1)},
        {"monthly detail at the first month",
         kTypeMesai,
         kGranularityMonth,
         {MonthAt(2024, 4), MonthAt(2024, 4)},
         -1,
         false,
         MonthAt(2025, 4)},
        {"monthly detail at the last month",
         kTypeMesai,
         kGranularityMonth,
         {MonthAt(2027, 3), MonthAt(2027, 3)},
         1,
         false,
         MonthAt(2025, 4)},
        {"yearly detail back",
         kTypeMesai,
         kGranularityYear,
         {MonthAt(2025, 4), MonthAt(2026, 3)},
         -1,
         true,
         MonthAt(2024, 4)},
        {"yearly detail in the first year",
         kTypeMesai,
         kGranularityYear,
         {MonthAt(2024, 4), MonthAt(2025, 3)},
         -1,
         false,
         MonthAt(2025, 4)},
        {"monthly trend forward",
         kTypeSuii,
         kGranularityMonth,
         {MonthAt(2025, 4), MonthAt(2026, 3)},
         1,
         true,
         MonthAt(2026, 4)},
        {"monthly trend in the last year",
         kTypeSuii,
         kGranularityMonth,
         {MonthAt(2026, 4), MonthAt(2027, 3)},
         1,
         false,
         MonthAt(2025, 4)},
        {"yearly trend has no step",
         kTypeSuii,
         kGranularityYear,
         {MonthAt(2024, 4), MonthAt(2027, 3)},
         -1,
         false,
         MonthAt(2025, 4)},
        {"whole range has no step",
         kTypeMesai,
         kGranularitySogo,
         {MonthAt(2024, 4), MonthAt(2027, 3)},
         1,
         false,
         MonthAt(2025, 4)},
    };
    for (const Case& c : cases) {
        SyukeiParams params = MiddleYearDetail();
        params.query.type = c.type;
        params.query.granularity = c.granularity;
        params.query.currentPeriod = c.current;
        // The step gets just the query, so its limits are those of the whole period, 2024/4 to
        // 2027/3. The last data month plays no part here, unlike in the style of 翌期.
        EXPECT_EQ(StepSyukeiPeriod(params.query, c.direction), c.stepped) << c.name;
        EXPECT_EQ((YearMonth{params.query.currentYear, params.query.currentMonth}), c.want)
            << c.name;
    }
}

// Rows: accounts positive, descriptions negative, as the detail engine lists them.
MesaiTable Rows(std::initializer_list<std::pair<int, int>> codeAndLevel) {
    MesaiTable table;
    for (auto [code, level] : codeAndLevel) {
        // emplace_back returns the new row; the reference is used up before the next growth of the
        // vector could invalidate it.
        MesaiRow& row = table.rows.emplace_back();
        row.code = static_cast<std::int16_t>(code);
        row.level = static_cast<std::int16_t>(level);
    }
    return table;
}

TEST(SyukeiRowOwner, SecondLevelRowsOfTheOtherKindBelongToTheRowAbove) {
    // Counted from 0, the rows are account 20, descriptions 40 and 41, account 21 and description
    // 42. The owner of row 2 is found above row 1, at account 20; that of row 4 is account 21
    // directly above.
    MesaiTable accountsThenDescriptions = Rows({{20, 5}, {40, -5}, {41, -5}, {21, 5}, {42, -5}});
    // The reverse nesting: row 3, account 21, belongs to description 41 in row 2 and not to 40 at
    // the top.
    MesaiTable descriptionsThenAccounts = Rows({{40, -5}, {20, 5}, {41, -5}, {21, 5}});
    struct Case {
        const char* name;
        // A reference is enough: the two named tables live through the test, and the temporary in
        // the last case is kept alive by the brace initialisation of cases.
        const MesaiTable& table;
        SyukeiLevels levels;
        int row;
        // 0 stands for no owner: for a first-level row, when both levels are of one kind, or when
        // no row stands above.
        int want;
    } cases[] = {
        {"description under an account",
         accountsThenDescriptions,
         {kLevelKamoku, kLevelTekiyo},
         2,
         20},
        {"description under the next account",
         accountsThenDescriptions,
         {kLevelKamokuSaimoku, kLevelTekiyoSaimoku},
         4,
         21},
        {"a first-level row owns itself",
         accountsThenDescriptions,
         {kLevelKamoku, kLevelTekiyo},
         3,
         0},
        {"account under a description",
         descriptionsThenAccounts,
         {kLevelTekiyo, kLevelKamoku},
         3,
         41},
        {"one kind only", accountsThenDescriptions, {kLevelKamoku, kLevelKamokuSaimoku}, 2, 0},
        {"second level without a row above", Rows({{40, -5}}), {kLevelKamoku, kLevelTekiyo}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwningFirstLevelCode(c.table, c.levels, c.row), c.want) << c.name;
    }
}

}  // namespace
}  // namespace ledgora::testing
