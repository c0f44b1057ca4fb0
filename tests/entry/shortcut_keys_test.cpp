// Shift shortcut keys: key strings, labels, what a key does on each screen, the dialog.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dic/book_settings.h"
#include "dicedit/dicedit_shortcuts.h"
#include "dicedit/dicedit_state.h"
#include "entry/kinyu_cells.h"
#include "entry/kinyu_shortcuts.h"
#include "input_fixture.h"
#include "view/cell_style.h"
#include "view/shortcut_dialog.h"
#include "view/shortcut_keys.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;
using Fields = ScriptedDialogs::ShortcutFields;

// Checks the strings of shortcut keys from storage to use: reading them with defaults, labelling
// buttons, running commands and editing them in the dialog. A position in the string stands for
// one command, and a blank there means that the command has no key. Each screen has its own table,
// string and defaults. The dialog lists commands in an order of its own, so its row numbers must
// be mapped to string positions. The first tests call the functions directly, while those on
// ShortcutWindow go through a whole view.
constexpr const char* kKinyuDefault = "FCXDZS123AL4567GHI8EJKPNMQRUVTBWY9";

// Brings a string to the full 36 positions. The 34 default keys of the entry screen get two blanks
// at the end.
std::string Padded(std::string keys) {
    keys.resize(36, ' ');
    return keys;
}

// Only a text with no key at all falls back to the defaults; a partly filled one is used as it
// stands. Leading blanks must survive, because in " B C" they keep B at the second command. 39
// characters are cut to 36.
TEST(ShortcutKeyString, StoredTextIsPaddedCutOrReplacedByTheDefault) {
    struct Case {
        const char* name;
        std::string stored;
        std::string expected;
    };
    const Case cases[] = {
        {"empty", "", Padded(kKinyuDefault)},
        {"blanks only", std::string(36, ' '), Padded(kKinyuDefault)},
        {"shorter", "AB", Padded("AB")},
        {"inner blanks kept", " B C", Padded(" B C")},
        {"longer than 36", std::string(36, 'Q') + "XYZ", std::string(36, 'Q')},
    };
    for (const Case& c : cases) {
        Dic dic;
        SetTextSetting(dic, TextSetting::ShortcutsKinyu, c.stored);
        EXPECT_EQ(GetKeyString(dic, KinyuShortcutTable()), c.expected) << c.name;
    }
    Dic dic;
    // The edit screen reads its own setting and has eight default keys.
    EXPECT_EQ(GetKeyString(dic, DicEditShortcutTable()), Padded("ERACMBHD"));
}

TEST(ShortcutKeyString, LabelsGoOnTheCellsOfCommandsWithKeys) {
    std::string keys = Padded(kKinyuDefault);
    // Position 32 holds Y in the default string. Clearing it must leave that button without a
    // label rather than with empty brackets.
    keys[32] = ' ';  // 検索 without a key
    auto labels = BuildLabels(KinyuShortcutTable(), keys);
    EXPECT_EQ(labels[0], "(1)");
    EXPECT_EQ(labels[68], "(W)");
    EXPECT_EQ(labels[16], "(9)");
    EXPECT_EQ(labels[77], "");
    EXPECT_EQ(labels[78], "");  // 一括置換 has no command
    // The total catches a label on a cell that the checks above do not look at.
    int labelled = 0;
    for (const std::string& label : labels) {
        labelled += label.empty() ? 0 : 1;
    }
    EXPECT_EQ(labelled, 27);  // 34 keys, less six scrolling commands and the cleared one
}

TEST(ShortcutKeyString, DialogKeysMustBeSingleLettersOrDigitsUsedOnce) {
    struct Case {
        const char* name;
        // Positions not listed stay blank; repeated blanks are no duplicates.
        std::vector<std::pair<int, std::string>> keys;  // position, UTF-8 character
        const char* fault;
    };
    const Case cases[] = {
        {"letters and digits", {{0, "A"}, {1, "9"}, {35, "Z"}}, ""},
        {"all blank", {}, ""},
        {"a sign", {{0, "A"}, {3, "-"}}, "英字/数字以外の文字(-)があります。"},
        {"a double-byte letter", {{2, "Ａ"}}, "英字/数字以外の文字(Ａ)があります。"},
        {"twice", {{4, "K"}, {20, "K"}}, "重複した英字/数字(K)があります。"},
        {"the first fault counts",
         {{1, "*"}, {5, "K"}, {6, "K"}},
         "英字/数字以外の文字(*)があります。"},
    };
    for (const Case& c : cases) {
        std::array<std::string, 36> keys;
        keys.fill(" ");
        for (const auto& [position, key] : c.keys) {
            // Each key is a string because a double-byte letter takes more than one byte once
            // converted from UTF-8.
            keys[static_cast<std::size_t>(position)] = FromUtf8(key);
        }
        EXPECT_EQ(ToUtf8(KeyStringFault(keys)), c.fault) << c.name;
    }
}

// Two accounts are enough for most tests here; the scrolling test adds more of its own.
class ShortcutWindow : public ::testing::Test {
protected:
    ShortcutWindow() {
        f.builder.Kamoku("現金", kClassAsset);
        f.builder.Kamoku("売上", kClassRevenue);
    }
    // Sends the key as the window would and repaints, so that labels and styles read afterwards
    // are current.
    void Shift(char key) {
        f.View().OnShortcut(key);
        f.Paint();
    }
    // The setting exactly as stored, without the defaults that GetKeyString fills in, so it is
    // empty until the dialog has stored something.
    std::string KeysStored() { return BookSettings(f.GetDic()).Text(TextSetting::ShortcutsKinyu); }
    // The entry dialog's rows answered with the keys by row (UTF-8), the rest left empty.
    static Fields Rows(std::initializer_list<std::pair<int, const char*>> keys) {
        Fields fields;
        for (const auto& [row, key] : keys) {
            fields[static_cast<std::size_t>(row)] = key;
        }
        return fields;
    }
    // The fields the dialog opened with, as the window shows them now.
    Fields Opened() {
        // Takes the latest dialog, which matters when a refused entry opens it a second time.
        Fields fields;
        for (std::size_t row = 0; row < fields.size(); ++row) {
            fields[row] = ToUtf8(f.dialogs.shortcutOpened.back()[row]);
        }
        return fields;
    }

    InputFixture f;
};

// A key acts like a click on its button, including the refusal outside an item column. O is the
// one letter that the default string leaves out.
TEST_F(ShortcutWindow, DefaultKeysClickTheirButtonsAndAnswerUnusedKeys) {
    f.builder.Lines(2004, 1, {{"1/5", "現金", "", 100, "売上"}});
    f.Open(false);
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSearch).keyLabel, "(Y)");
    Shift('1');  // 出納帳/仕訳帳
    EXPECT_TRUE(f.View().IsSuitotyoForm());
    f.Cursor(0, 0);
    Shift('Y');  // 検索 outside an item column
    Shift('O');
    Shift('3');  // 翌月
    EXPECT_EQ(f.State().month, 4);
    // From April, three steps reach January and the fourth meets a disabled button, which ignores
    // the key without a message.
    for (int step = 0; step < 4; ++step) {
        Shift('2');  // 先月, ignored once it is disabled in the first year's January
    }
    EXPECT_EQ(f.State().month, 1);
    EXPECT_EQ(f.View().Frame().Cell(kKinyuPrevMonth).style, kStyleDisabled);
    EXPECT_EQ(f.Shown(),
              (Texts{"この欄ではできません。", "このショートカットキーは使われていません。"}));
}

// Y now stands at positions 11 and 32, and the lower one wins. From April the key must go back to
// March, the current month, and must not start search mode.
TEST_F(ShortcutWindow, AKeyStoredTwiceActsAsItsFirstCommand) {
    std::string keys = kKinyuDefault;
    keys[11] = 'Y';  // 今月, before 検索
    SetTextSetting(f.GetDic(), TextSetting::ShortcutsKinyu, keys);
    f.Open(false);
    Shift('3');  // 翌月
    ASSERT_EQ(f.State().month, 4);
    Shift('Y');
    EXPECT_EQ(f.State().month, 3);
    EXPECT_FALSE(EntryStateOf(f.View()).searchMode);
}

TEST_F(ShortcutWindow, PanelCommandsScrollTheDictionaryWithinItsRows) {
    // With the two accounts of the fixture this makes 60 items, five to a row in 12 rows.
    for (int i = 0; i < 58; ++i) {
        f.builder.Kamoku("科目" + std::to_string(i), kClassExpense);
    }
    f.Open(false);
    f.Cursor(0, 1);
    ASSERT_EQ(f.View().VisiblePanelRows(), 9);  // 60 items: rows 0..11
    struct Step {
        char key;
        int from;
        int to;
    };
    // F goes to row 0, and C to 3, the top row that just shows the last nine. X and D move one
    // row, and X may go on to row 11. Z adds the nine visible rows only if that stays within the
    // list: 2 becomes 11, but 3 would become 12 and stays. S takes nine off and stops at 0, so 4
    // becomes 0.
    const Step steps[] = {
        {'F', 5, 0}, {'F', 0, 0},  {'C', 0, 3}, {'X', 0, 1},  {'X', 11, 11}, {'D', 1, 0},
        {'D', 0, 0}, {'Z', 2, 11}, {'Z', 3, 3}, {'S', 10, 1}, {'S', 4, 0},   {'S', 0, 0},
    };
    for (const Step& step : steps) {
        f.State().dicScrollRow = step.from;
        Shift(step.key);
        EXPECT_EQ(f.State().dicScrollRow, step.to) << step.key << " from " << step.from;
    }
    f.Cursor(0, 0);  // the calendar does not scroll
    f.State().dicScrollRow = 4;
    Shift('F');
    EXPECT_EQ(f.State().dicScrollRow, 4);
    EXPECT_TRUE(f.Shown().empty());
}

// The same key means different things by screen: C scrolls the panel on the entry screen and is 変更
// here. Both screens share cell numbers, so labels must change with the screen, and the search
// cell loses its own until E leads back.
TEST_F(ShortcutWindow, TheEditScreenClicksItsOwnButtons) {
    f.Open(false);
    f.Cursor(0, 1);
    Shift('E');  // 辞書編集 on the entry screen
    ASSERT_EQ(f.View().ScreenModeNow(), kScreenDicEdit);
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSwitchSiwake).keyLabel, "(C)");
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSearch).keyLabel, "");
    Shift('C');  // 変更
    EXPECT_EQ(DicEditStateOf(f.View()).EditFunction, kEditChange);
    Shift('Y');
    EXPECT_EQ(f.Shown(), Texts{"このショートカットキーは使われていません。"});
    Shift('E');
    EXPECT_EQ(f.View().ScreenModeNow(), kScreenKinyu);
    EXPECT_EQ(f.View().Frame().Cell(kKinyuSearch).keyLabel, "(Y)");
}

TEST_F(ShortcutWindow, TheDialogListsTheCommandsInItsOrderAndStoresANewKey) {
    f.Open(false);
    // No value stands for Cancel.
    f.dialogs.AnswerShortcuts(std::nullopt);
    f.View().OnCommand(ViewCommand::ShortcutKeysKinyu);
    const ShortcutDialogRequest& request = f.dialogs.shortcutRequests.at(0);
    EXPECT_EQ(ToUtf8(request.caption), "ショートカットキー指定");
    EXPECT_EQ(ToUtf8(request.title),
              "記入画面のＳＨＩＦＴ＋英字および数字のショートカットキーの指定");
    EXPECT_EQ(ToUtf8(request.keyHeading), "英数");
    EXPECT_EQ(ToUtf8(request.nameHeading), "ショートカットの説明");
    // Rows follow the dialog's order: 検索 is row 33 here but position 32 in the string. The 34
    // commands fill rows 0 to 33, and the rest have no name.
    const std::vector<std::pair<int, const char*>> rows{
        {0, "辞書スクロール頁アップ"}, {5, "辞書の最初へ移動"}, {15, "日付整列ボタン"},
        {16, "仕訳一覧ボタン"},        {33, "検索ボタン"},      {34, ""}};
    for (const auto& [row, name] : rows) {
        EXPECT_EQ(ToUtf8(request.names[static_cast<std::size_t>(row)]), name) << row;
    }
    Fields opened = Opened();
    // Row 0 shows Z, which is position 4 of the default string.
    EXPECT_EQ(opened[0], "Z");
    EXPECT_EQ(opened[33], "Y");
    EXPECT_EQ(opened[34], "");
    // The dialog opened with the default keys, but cancelling must not write them to the setting.
    EXPECT_TRUE(KeysStored().empty());  // Cancel

    Fields moved = opened;
    moved[33] = "o";  // 検索 to O, typed in lower case
    f.dialogs.AnswerShortcuts(moved);
    f.View().OnCommand(ViewCommand::ShortcutKeysKinyu);
    f.Paint();
    std::string expected = Padded(kKinyuDefault);
    // Only position 32 changes and the typed letter is stored as a capital. The whole string is
    // stored, the unchanged defaults included.
    expected[32] = 'O';
    EXPECT_EQ(KeysStored(), expected);
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.canvas.TextsIn(f.View().Frame().CellRect(kKinyuSearch)), Texts{"検索(O)"});
    f.Cursor(0, 1);
    Shift('O');
    EXPECT_TRUE(EntryStateOf(f.View()).searchMode);
    // The old key is given up, not kept beside the new one.
    Shift('Y');
    EXPECT_EQ(f.Shown(), Texts{"このショートカットキーは使われていません。"});
}

TEST_F(ShortcutWindow, TheDialogRefusesADuplicateAndClearedKeysBringBackTheDefaults) {
    f.Open(false);
    // These clash only because lower case counts as upper case.
    Fields typed = Rows({{0, "a"}, {1, "A"}});
    f.dialogs.AnswerShortcuts(typed);
    // Queued now because the single command below opens the dialog again after the refusal.
    f.dialogs.AnswerShortcuts(Fields{});  // every field cleared
    f.View().OnCommand(ViewCommand::ShortcutKeysKinyu);
    EXPECT_EQ(f.Shown(), Texts{"重複した英字/数字(A)があります。"});
    EXPECT_EQ(Opened(), typed);  // shown again with the keys as entered
    // Clearing every field stores 36 blanks, which read as no keys at all and so bring the
    // defaults back.
    EXPECT_EQ(KeysStored(), std::string(36, ' '));
    EXPECT_EQ(GetKeyString(f.GetDic(), KinyuShortcutTable()), Padded(kKinyuDefault));
    EXPECT_TRUE(f.dialogs.AllAnswered());

    // The edit screen's own string, in the edit screen's order.
    Fields edit;
    edit[7] = "Q";  // 削除
    f.dialogs.AnswerShortcuts(edit);
    f.View().OnCommand(ViewCommand::ShortcutKeysDicEdit);
    // One key is enough to keep the defaults away, so the other edit commands end up without keys.
    EXPECT_EQ(BookSettings(f.GetDic()).Text(TextSetting::ShortcutsDicEdit), Padded("       Q"));
}

TEST_F(ShortcutWindow, TheEntryAndEditDialogsOpenFromTheBookScreensOnly) {
    f.Open(false);
    for (ViewCommand command : {ViewCommand::ShortcutKeysKinyu, ViewCommand::ShortcutKeysDicEdit}) {
        EXPECT_TRUE(f.View().QueryCommand(command).enabled);
        // Sets the screen mode directly, without the steps of a real screen change, as only the
        // command's state is asked for.
        f.View().Params().window.screenMode = kScreenSyukei;
        EXPECT_FALSE(f.View().QueryCommand(command).enabled);
        // Restored so that the next pass, and the check after the loop, start from the entry
        // screen again.
        f.View().Params().window.screenMode = kScreenKinyu;
    }
    EXPECT_TRUE(f.View().QueryCommand(ViewCommand::ShortcutKeysSyukei).enabled);

    // The aggregation screen's dialog lists its scrolling commands first.
    f.dialogs.AnswerShortcuts(std::nullopt);
    f.View().OnCommand(ViewCommand::ShortcutKeysSyukei);
    const ShortcutDialogRequest& request = f.dialogs.shortcutRequests.at(0);
    EXPECT_EQ(ToUtf8(request.title),
              "集計画面のＳＨＩＦＴ＋英字および数字のショートカットキーの指定");
    Fields opened = Opened();
    // This screen has 28 commands in rows 0 to 27, so row 28 is the first without a name or key.
    const std::vector<std::tuple<int, const char*, const char*>> rows{
        {0, "集計表スクロール頁アップ", "Z"},
        {5, "集計表の最初へ移動", "F"},
        {6, "戻るボタン", "A"},
        {27, "ヘルプボタン", "H"},
        {28, "", ""}};
    for (const auto& [row, name, key] : rows) {
        EXPECT_EQ(ToUtf8(request.names[static_cast<std::size_t>(row)]), name) << row;
        EXPECT_EQ(opened[static_cast<std::size_t>(row)], key) << row;
    }
}

}  // namespace
}  // namespace ledgora::testing
