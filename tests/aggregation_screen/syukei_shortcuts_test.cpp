// The aggregation screen's Shift shortcuts: its buttons by key and the table's six scrolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_buttons.h"
#include "syukei_fixture.h"
#include "view/cell_style.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

void Shift(SyukeiFixture& f, char key) {
    f.View().OnShortcut(key);
    f.Paint();
}

TEST(SyukeiShortcuts, KeysClickTheirButtonsAndShowAsLabels) {
    SyukeiFixture f;
    f.Open();
    EXPECT_EQ(f.View().Frame().Cell(kSyukeiTaisyaku).keyLabel, "(B)");
    EXPECT_EQ(f.View().Frame().Cell(kSyukeiHelp).keyLabel, "(H)");
    EXPECT_EQ(f.View().Frame().Cell(77).keyLabel, "");  // an entry screen button
    Shift(f, 'B');                                      // 貸借
    EXPECT_EQ(f.Caption(kSyukeiCellTitle), "貸借対照表");
    Shift(f, 'P');  // 損益
    Shift(f, 'M');  // 月次 of January 2026, the last month with data
    EXPECT_EQ(f.Caption(kSyukeiCellPeriod), "2026年1月1日～2026年1月31日");
    ASSERT_EQ(f.Style(kSyukeiNext), kStyleDisabled);
    SyukeiStateOf(f.View()).table.rows.clear();
    Shift(f, 'N');  // 翌期 is disabled: nothing runs
    EXPECT_TRUE(f.Table().rows.empty());
    Shift(f, 'O');
    EXPECT_EQ(f.Shown(), Texts{"このショートカットキーは使われていません。"});
    Shift(f, 'A');  // 戻る
    EXPECT_EQ(f.host.closeRequests, 1);
}

TEST(SyukeiShortcuts, SixKeysScrollTheTable) {
    SyukeiFixture f;
    f.OpenLongLedger(80);
    int rows = static_cast<int>(f.Table().rows.size());
    int page = f.View().VisibleRows();
    ASSERT_GT(rows, 2 * page);
    struct Step {
        char key;
        int from;
        int to;
    };
    const Step steps[] = {
        {'X', 0, 1},        {'X', rows - 1, rows - 1},
        {'D', 3, 2},        {'D', 0, 0},
        {'Z', 0, page},     {'Z', rows - page, rows - page},  // no whole page left below
        {'S', page + 2, 2}, {'S', 3, 0},
        {'F', 7, 0},        {'C', 0, rows - page},
    };
    for (const Step& step : steps) {
        f.View().State().topRow = step.from;
        Shift(f, step.key);
        EXPECT_EQ(f.View().State().topRow, step.to) << step.key << " from " << step.from;
    }
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace ledgora::testing
