// The options menu's check items and the era display of the year label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;

// Sends option commands to a fixture window and compares what they change: the stored setting, the
// checked state the menu reads, the drawn label and the document's modified flag. Looped cases
// build a new fixture each time, so a toggle cannot carry over. The year cases store the era
// setting before Open, so the label is built from it. The era goes by the year alone: 2018 - 1988
// = 30 gives 平成30年, and March 2019 is expected as 令和1年.
TEST(InputOptions, YearLabelInTheEraOrWestern) {
    struct Case {
        int year;
        bool era;
        const char* want;
    } cases[] = {
        {2018, true, "平成30年3月度"},
        {2019, true, "令和1年3月度"},
        {2026, true, "令和8年3月度"},
        {2026, false, "2026年3月度"},
    };
    for (const Case& c : cases) {
        InputFixture f({c.year, 3, 15});
        SetSetting(f.GetDic(), Setting::EraDisplay, c.era ? 1 : 0);
        f.Open();
        EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuCreateYearBook).caption), c.want) << c.year;
    }
}

TEST(InputOptions, EraToggleRedrawsTheLabelAndMarksTheDocument) {
    // Era display is on in a fresh fixture, so one command turns it off and 令和8年 has to become
    // 2026年.
    InputFixture f({2026, 3, 15});
    f.Open();
    f.View().OnCommand(ViewCommand::OptionEraDisplay);
    f.Paint();
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuCreateYearBook).caption), "2026年3月度");
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_FALSE(f.View().QueryCommand(ViewCommand::OptionEraDisplay).checked);
    // The caption could be right while the screen still shows the old text; a list of exactly one
    // drawn text also fails if 令和8年3月度 is left in the cell.
    EXPECT_EQ(f.canvas.TextsIn(f.View().Frame().CellRect(kKinyuCreateYearBook)),
              std::vector<std::string>{"2026年3月度"});
}

TEST(InputOptions, CheckItemsInvertTheirSettings) {
    struct Case {
        const char* name;
        ViewCommand command;
        // Raw setting numbers, not Setting names, so that a command wired to the wrong number
        // shows up.
        int setting;
        bool before;
    } cases[] = {
        {"日付欄を通過する", ViewCommand::OptionSkipDate, 6, true},
        {"摘要欄を通過する", ViewCommand::OptionSkipTekiyo, 7, false},
        {"和暦で表示する", ViewCommand::OptionEraDisplay, 8, true},
        {"仕訳を連想入力する", ViewCommand::OptionRensoSiwake, 33, false},
        {"科目及び摘要を連想入力する", ViewCommand::OptionRensoKamokuTekiyo, 34, false},
        {"末尾へ仕訳登録する", ViewCommand::OptionRegisterAtEnd, 25, false},
        {"仕訳登録を自動化する", ViewCommand::OptionAutoRegister, 18, false},
    };
    for (const Case& c : cases) {
        InputFixture f;
        f.Open();
        EXPECT_EQ(f.View().QueryCommand(c.command).checked, c.before) << c.name;
        f.View().OnCommand(c.command);
        EXPECT_EQ(f.GetDic().GetSetting(c.setting), c.before ? 0u : 1u) << c.name;
        EXPECT_EQ(f.View().QueryCommand(c.command).checked, !c.before) << c.name;
        EXPECT_TRUE(f.View().QueryCommand(c.command).enabled) << c.name;
        EXPECT_TRUE(f.doc.IsModified()) << c.name;
    }
}

TEST(InputOptions, KanrenKyokaBelongsToTheWindow) {
    InputFixture f;
    f.Open();
    f.View().OnCommand(ViewCommand::OptionKanrenKyoka);
    EXPECT_TRUE(f.State().KanrenKyoka);
    EXPECT_TRUE(f.View().QueryCommand(ViewCommand::OptionKanrenKyoka).checked);
    // The flag lives in the entry state and not in the book, so unlike the items above it leaves
    // nothing to save.
    EXPECT_FALSE(f.doc.IsModified());
}

// A command the entry screen's own concerns do not take (the view answers the shortcut key
// dialog before its input) reaches the command slot.
TEST(InputOptions, OtherCommandsGoToTheirConcern) {
    InputFixture f;
    f.Open();
    const ViewCommand other = ViewCommand::ShortcutKeysKinyu;
    // With no handler installed the query falls back to disabled.
    EXPECT_FALSE(f.Input().QueryCommand(other).enabled);
    std::vector<ViewCommand> received;
    f.Input().Handlers().command = [&](ViewCommand command) { received.push_back(command); };
    f.Input().Handlers().queryCommand = [](ViewCommand) { return CommandState{true, false}; };
    f.Input().OnCommand(other);
    EXPECT_EQ(received, std::vector<ViewCommand>{other});
    EXPECT_TRUE(f.Input().QueryCommand(other).enabled);
}

}  // namespace
}  // namespace ledgora
