// The entry screen after 元に戻す and やり直す: the panel and the line it keeps for typing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "dic/book_settings.h"
#include "entry/dictionary_switch.h"
#include "entry/kinyu_cells.h"
#include "entry/kinyu_form_switch.h"
#include "entry/line_op_money_modes.h"
#include "input_fixture.h"
#include "support/fatal_trap.h"
#include "text/cp932.h"
#include "view/undo_command.h"

namespace ledgora {
namespace {

using testing::InputFixture;

// Undo took back the group the panel showed: the panel goes back up instead of asking the
// dictionary for a code it no longer has (which ended the program).
TEST(UndoOnTheEntryScreen, UndoOfTheShownGroupsRegistrationLeavesTheGroup) {
    testing::FatalTrap trap;
    InputFixture f;
    f.Open();
    int group = 0;
    {
        EditStep step(f.doc, "登録"_j);
        group = f.builder.KamokuGroup("経費", kClassExpense);
    }
    f.State().dicPath.Push(group);
    f.Paint();
    ASSERT_TRUE(RunUndoCommand(f.View(), ViewCommand::EditUndo));
    EXPECT_NO_THROW(f.Paint());
    EXPECT_EQ(f.State().dicPath.Depth(), 0);
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuUpGroup).caption), "科目辞書");
}

// March 2004 with one line of 100 and an empty line dated 3/2, the history starting at it.
void OpenOneLineMonth(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("売上", kClassRevenue);
    f.builder.Lines(2004, 3, {{"3/1", "現金", "", 100, "売上"}, {"3/2"}});
    f.doc.History().Attach(f.GetBook());  // the history starts at the book as read
    f.Open();
}

// The line's amount changed to 200 as one step, then undone, leaving that step to redo.
bool ChangeTheAmountAndUndo(InputFixture& f) {
    {
        EditStep step(f.doc, "記入"_j);
        f.GetBook().SetAmountAt(2004, 3, 0, 200);
    }
    f.Paint();
    bool undone = RunUndoCommand(f.View(), ViewCommand::EditUndo);
    f.Paint();
    return undone;
}

// Showing the undone place, the window re-dates the empty line it keeps for typing; that
// correction is no step of the user's, so the step undone can still be redone.
TEST(UndoOnTheEntryScreen, RedoStaysWhenTheTypingLineIsReDated) {
    InputFixture f;
    OpenOneLineMonth(f);
    ASSERT_EQ(f.GetBook().GetAt(2004, 3, 1, kColDate), 3 * 256 + 15);
    ASSERT_TRUE(ChangeTheAmountAndUndo(f));
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), 100);
    EXPECT_EQ(f.doc.History().UndoCount(), 0);
    ASSERT_TRUE(f.doc.History().CanRedo());
    ASSERT_TRUE(RunUndoCommand(f.View(), ViewCommand::EditRedo));
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), 200);
}

// The entry screen's own choices kept in the file (the panel's quick dictionary, the book's
// form, the cash-book modes): a press between undo and redo neither drops the redo nor is taken
// back by it or by the undo after it, so the window and the stored setting stay alike.
TEST(UndoOnTheEntryScreen, TheScreensChoicesStayThroughUndoAndRedo) {
    struct Case {
        const char* name;
        Setting setting;
        std::function<void(InputFixture&)> press;
    };
    const Case cases[] = {
        {"quick dictionary", Setting::DicSwitch,
         [](InputFixture& f) { PressDicSwitch(f.View(), kDicSwitchUriage); }},
        {"book form", Setting::SuitotyoForm, [](InputFixture& f) { SwitchBookForm(f.View()); }},
        {"収支複写", Setting::SyusiFukusya, [](InputFixture& f) { ToggleSyusiFukusya(f.Input()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputFixture f;
        OpenOneLineMonth(f);
        ASSERT_TRUE(ChangeTheAmountAndUndo(f));
        f.State().cursorColumn = 0;
        auto stored = [&] { return f.GetDic().GetSetting(static_cast<int>(c.setting)); };
        std::uint32_t before = stored();
        c.press(f);
        f.Paint();
        std::uint32_t chosen = stored();
        ASSERT_NE(chosen, before);
        ASSERT_TRUE(f.doc.History().CanRedo());
        ASSERT_TRUE(RunUndoCommand(f.View(), ViewCommand::EditRedo));
        EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 0), 200);
        EXPECT_EQ(stored(), chosen);
        ASSERT_TRUE(RunUndoCommand(f.View(), ViewCommand::EditUndo));
        EXPECT_EQ(stored(), chosen);
    }
}

// A paste of a blank line after an undo is a step of its own, like an inserted line: it used to
// join the screen's own lines and vanish at the next undo or redo, though the file kept it.
TEST(UndoOnTheEntryScreen, APastedBlankLineIsAStepOfItsOwn) {
    InputFixture f;
    OpenOneLineMonth(f);
    ASSERT_TRUE(ChangeTheAmountAndUndo(f));
    int lines = f.GetBook().GetLineUpperBound(2004, 3);
    f.clipboard.SetText("\n");
    f.Cursor(0, 3);
    f.View().OnCommand(ViewCommand::EditPaste);
    f.Paint();
    ASSERT_EQ(f.GetBook().GetLineUpperBound(2004, 3), lines + 1);
    EXPECT_EQ(f.doc.History().UndoCount(), 1);
    EXPECT_FALSE(f.doc.History().CanRedo());
    ASSERT_TRUE(RunUndoCommand(f.View(), ViewCommand::EditUndo));
    f.Paint();
    EXPECT_EQ(f.GetBook().GetLineUpperBound(2004, 3), lines);
    ASSERT_TRUE(RunUndoCommand(f.View(), ViewCommand::EditRedo));
    EXPECT_EQ(f.GetBook().GetLineUpperBound(2004, 3), lines + 1);
}

}  // namespace
}  // namespace ledgora
