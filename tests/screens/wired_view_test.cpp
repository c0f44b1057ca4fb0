// A window's view as the program builds it: every button, key and command a user can reach
// is answered by its feature.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aggregation_screen/syukei_input.h"
#include "dicedit/dicedit_input.h"
#include "entry/input_fixture.h"
#include "entry/kinyu_cells.h"
#include "screens/kinyu_buttons.h"
#include "view/cell_style.h"
#include "view/shortcut_table.h"

namespace ledgora::testing {
namespace {

bool IsClickable(int style) {
    switch (style) {
        case kStyleLabel:
        case kStyleButton:
        case kStyleRedButton:
        case kStyleBlueButton:
        case kStyleGreenButton:
        case kStyleOn:
            return true;
        default:
            return false;
    }
}

TEST(WiredView, EveryButtonTheEntryScreenShowsIsAnswered) {
    for (bool suitotyoForm : {false, true}) {
        for (int column = 0; column < kScreenColumns; ++column) {
            InputFixture f;
            f.Open(suitotyoForm);
            f.Cursor(0, column);
            for (int cell = 0; cell < kFrameCells; ++cell) {
                const FrameCell& shown = f.View().Frame().Cell(cell);
                if (IsClickable(shown.style) && !shown.caption.empty()) {
                    EXPECT_TRUE(f.Input().AnswersButton(cell))
                        << "cell " << cell << " form " << suitotyoForm << " column " << column;
                }
            }
        }
    }
}

// A cell named twice in the button table would lose one of its handlers without a word.
TEST(WiredView, TheButtonTableNamesEachCellOnceAndFillsItsSlot) {
    InputFixture f;
    f.Open();
    std::vector<int> seen;
    for (const KinyuButton& button : KinyuButtons()) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), button.cell), 0) << "cell " << button.cell;
        seen.push_back(button.cell);
        EXPECT_TRUE(f.Input().AnswersButton(button.cell)) << "cell " << button.cell;
    }
}

TEST(WiredView, EverySlotOfTheEntryAndEditScreensIsFilled) {
    InputFixture f;
    f.Open();
    const KinyuHandlers& h = f.Input().Handlers();
    EXPECT_TRUE(h.commitAmount && h.operatorKey && h.keypadClick);
    EXPECT_TRUE(h.commitItem && h.panelItemClick && h.rightButton);
    EXPECT_TRUE(h.siwakeKinyu && h.siwakeKinyuByRenso && h.siwakeToroku && h.siwakeChange);
    EXPECT_TRUE(h.setSearchItem && h.shortcut);
    // A menu command no concern handles is shown disabled.
    for (ViewCommand command : {ViewCommand::EditCopy, ViewCommand::EditPaste}) {
        EXPECT_TRUE(h.command || !f.View().QueryCommand(command).enabled);
    }
    for (int screen = 0; screen < kShortcutScreens; ++screen) {
        EXPECT_NE(f.View().ShortcutTableOf(screen), nullptr) << "screen " << screen;
    }
    EXPECT_TRUE(f.View().HasDisplay(kScreenDicEdit));
    auto* edit = dynamic_cast<DicEditInput*>(f.View().InputOf(kScreenDicEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hooks.siwakeChange && edit->hooks.shortcut);
    EXPECT_TRUE(f.View().HasDisplay(kScreenSyukei));
    auto* syukei = dynamic_cast<SyukeiInput*>(f.View().InputOf(kScreenSyukei));
    ASSERT_NE(syukei, nullptr);
    EXPECT_TRUE(syukei->HasSettlementMonthDialog());
}

// The template list button reaches the templates.
TEST(WiredView, TheTemplateListButtonReachesTheTemplates) {
    InputFixture f;
    f.Open();
    f.ClickCell(kKinyuSiwakeList);  // 仕訳一覧 of a book without templates
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"仕訳辞書が空です。"});
}

}  // namespace
}  // namespace ledgora::testing
