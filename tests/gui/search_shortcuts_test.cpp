// Searching and replacing an item through the years, and keeping books by Shift shortcuts,
// in the real window; the saved file is read back with the command-line tool.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_buttons.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/qt_shortcut_dialog.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_commands.h"
#include "dic/book_settings.h"
#include "dicedit/dicedit_state.h"
#include "entry/entry_state.h"
#include "entry/kinyu_cells.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/book_builder.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// The filled journal lines of a dump as [amount, debit account, debit description, credit
// account, credit description, date], in book order; blank lines are left out.
std::vector<std::vector<long>> DumpedLines(const std::string& dump) {
    // Only the part before "codes" is searched, so number lists after it cannot be taken for
    // journal lines. If the word is absent, find returns npos and the whole dump is searched.
    std::string years = dump.substr(0, dump.find("\"codes\""));
    // Matches exactly six numbers in brackets without spaces, and only the amount may be negative:
    // [-50,3,7,1,0,4] gives -50, 3, 7, 1, 0, 4. The expression is static so that it is compiled
    // once.
    static const std::regex line(R"(\[(-?\d+),(\d+),(\d+),(\d+),(\d+),(\d+)\])");
    std::vector<std::vector<long>> lines;
    for (auto it = std::sregex_iterator(years.begin(), years.end(), line);
         it != std::sregex_iterator(); ++it) {
        std::vector<long> fields;
        // Group 0 is the whole match, so the six fields are groups 1 to 6.
        for (std::size_t i = 1; i <= 6; ++i) {
            fields.push_back(std::stol((*it)[i].str()));
        }
        // The date is left out of the test, so a line that has a date and nothing else still
        // counts as blank.
        bool blank =
            fields[0] == 0 && fields[1] == 0 && fields[2] == 0 && fields[3] == 0 && fields[4] == 0;
        if (!blank) {
            lines.push_back(fields);
        }
    }
    return lines;
}

std::string Dump(const std::string& path) {
    // Runs the tool inside the test process with its output caught in strings. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value; on
    // failure the error text is reported and whatever was printed is returned.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli({"dump", path}, out, err), 0) << err.str();
    return out.str();
}

// Joins the application fixture with the helpers that click and type in a book. Those helpers
// follow the inherited widget pointer, so a test has to point it at another view whenever the
// window it works in changes.
class WindowTest : public AppFixture, public BookWindow {
protected:
    // Looks the name up in the dictionary of the current view, so the result follows widget. The
    // tests take 0 as not found.
    int Code(const char* name, int dicClass) {
        return GetDic().FindCodeByNameAndClass(FromUtf8(name), dicClass);
    }
    // The cursor's place, with rows and columns counted from 0: {2026, 3, 1, 1} is the second line
    // of March 2026 in the debit account column. The defaulted comparison lets EXPECT_EQ take two
    // places.
    struct Place {
        int year, month, row, column;
        bool operator==(const Place&) const = default;
    };
    Place Where() { return {State().year, State().month, State().cursorRow, State().cursorColumn}; }
    // Returns the messages shown since the last call and moves seen_ past them, so each message is
    // returned once. A test that skips a call finds the older messages in its next one.
    Texts NewMessages() {
        Texts all = prompter.Texts();
        Texts since(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return since;
    }

    // A file of two years, in the journal form.
    std::string WriteBooks() {
        CLedgoraDoc doc;
        BookBuilder b(doc.GetBook());
        // The order of these items matters to the typing tests, which pick by number: 1 is 現金 and
        // 3 is 交通費.
        b.Kamoku("現金", kClassAsset);
        b.Kamoku("売上", kClassRevenue);
        b.Kamoku("交通費", kClassExpense);
        b.Kamoku("旅費交通費", kClassExpense);
        b.Tekiyo("バス");
        b.Tekiyo("電車");
        // Each line is date, debit account, debit description, amount, credit account and, if
        // given, credit description. 交通費 stands in three lines, at rows 0 and 2 of October 2025
        // and row 1 of March 2026; the search and replace test counts on these places.
        b.Lines(2025, 10,
                {{"10/3", "交通費", "バス", 220, "現金"},
                 {"10/9", "現金", "", 5000, "売上"},
                 {"10/20", "交通費", "電車", 300, "現金", "電車"}});
        b.Lines(2026, 3,
                {{"3/2", "現金", "", 8000, "売上"}, {"3/4", "交通費", "バス", 440, "現金"}});
        Dic& dic = doc.GetBook().GetDic();
        ledgora::SetSetting(dic, Setting::SkipDate, 1);      // the cursor passes the date column
        ledgora::SetSetting(dic, Setting::SuitotyoForm, 0);  // the journal form
        ledgora::SetSetting(dic, Setting::DataMark, 4);      // the associative codes are filled in
        std::string path = dir.File("books.ldg");
        EXPECT_TRUE(doc.OnSaveDocument(path, prompter));
        return path;
    }
    // Opens the file and makes its view the current one, with the focus that typed keys need. A
    // failed ASSERT here returns from this function only, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenWindow(const std::string& path) {
        ASSERT_TRUE(Start({QString::fromStdString(path)}));
        ASSERT_EQ(Frame().Frames().size(), 1u);
        widget = &Frame().Frames()[0]->View();
        widget->setFocus();
        Settle();
    }

    // How many of the prompter's messages NewMessages has already handed out.
    std::size_t seen_ = 0;
};

TEST_F(WindowTest, AnItemIsFoundInEveryYearAndReplacedInEveryLine) {
    std::string path = WriteBooks();
    // The dump has to be taken now, because the save near the end of the test overwrites this
    // file.
    std::vector<std::vector<long>> before = DumpedLines(Dump(path));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(path));
    ASSERT_EQ(State().year, 2026);
    // The search item is chosen with the cursor in the account column. The first click on the
    // search cell starts the choice, and later clicks look for the chosen item.
    ClickBook(0, 1);
    ClickCell(kKinyuSearch);
    ClickItem("交通費");
    EXPECT_EQ(NewMessages(),
              Texts{"検索項目(交通費)が設定されました。\n\n検索ボタンを押すと仕訳帳を"
                    "検索します。\n\n検索項目表示ボタンを押すと検索項目が\n解除されます。"});
    Screenshot("1-search-item");

    ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2026, 3, 1, 1}));
    // The answer is queued before the click that needs it, since the question comes up during that
    // click. The search has passed the last match in March 2026, so it asks, starts again from the
    // first year and stops at row 0 of October 2025.
    prompter.AnswerYes();
    ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2025, 10, 0, 1}));
    EXPECT_EQ(NewMessages(), Texts{"仕訳帳の最後まで検索しました。\n最初から検索しますか？"});
    ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2025, 10, 2, 1}));
    Screenshot("2-found-last-year");
    // The next match lies in the following year, and the search gets there without asking.
    ClickCell(kKinyuSearch);
    EXPECT_EQ(Where(), (Place{2026, 3, 1, 1}));

    // An account by a description is refused and changes nothing.
    ClickCell(kKinyuReplace);
    // Column 2 holds descriptions, while the item being searched for is an account.
    ClickBook(1, 2);
    ClickItem("バス");
    EXPECT_EQ(NewMessages(), Texts{"科目と摘要の置換はできません。"});
    EXPECT_FALSE(widget->Doc().IsModified());
    EXPECT_TRUE(EntryStateOf(Core()).searchMode);

    // Back in the account column, the item is chosen again before the replacement starts. The two
    // queued answers are both used up on the way, and the last of the four messages gives the
    // count.
    ClickBook(1, 1);
    ClickItem("交通費");
    ClickCell(kKinyuReplace);
    prompter.AnswerYes();
    prompter.AnswerYes();
    ClickItem("旅費交通費");
    Texts shown = NewMessages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3], "3 項目置換しました。");
    Screenshot("3-replaced");

    // The dump reads the file and not the open document, so the replacement has to be saved first.
    Trigger(command::kFileSave);
    std::vector<std::vector<long>> after = DumpedLines(Dump(path));
    long oldCode = Code("交通費", kClassExpense);
    long newCode = Code("旅費交通費", kClassExpense);
    // This has to be an ASSERT, because the loop below uses the same index for both lists.
    ASSERT_EQ(after.size(), before.size());
    int rewritten = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        std::vector<long> expected = before[i];
        // Fields 1 to 4 are the accounts and descriptions. The amount (0) and the date (5) are
        // passed over, so an amount that happens to equal the old code stays as it is in the
        // expected line.
        for (std::size_t field = 1; field <= 4; ++field) {
            if (expected[field] == oldCode) {
                expected[field] = newCode;
                ++rewritten;
            }
        }
        EXPECT_EQ(after[i], expected) << "line " << i;
    }
    // Guards against a comparison that passes because nothing had to change: the lines of 10/3,
    // 10/20 and 3/4 give 3.
    EXPECT_EQ(rewritten, 3);
    EXPECT_TRUE(prompter.AllAnswered());
}

// Keys that arrive faster than the window paints still meet the panel of their own column.
TEST_F(WindowTest, FieldsTypedInOneBurstGoToTheirOwnDictionaries) {
    std::string path = WriteBooks();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(path));
    // The book opens on March 2026, so the next month is an empty April with the cursor already
    // past the skipped date column.
    Shift(Qt::Key_3);  // 翌月
    ASSERT_EQ(Where(), (Place{2026, 4, 0, 1}));
    Type("3\r2\r220\r1\r3\r");  // 交通費 バス 220 現金 電車, without a paint between them
    // The fields fill in typing order: debit account, debit description, amount, credit account,
    // credit description. Number 3 gives 交通費 in the first field but 電車 in the last, so a field
    // that met the wrong panel would show here.
    const LineRecord& record = widget->Doc().GetBook().MonthLines(2026, 4)[0];
    EXPECT_EQ(record.debitKamoku, Code("交通費", kClassExpense));
    EXPECT_EQ(record.debitTekiyo, Code("バス", 6));
    EXPECT_EQ(record.amount, 220);
    EXPECT_EQ(record.creditKamoku, Code("現金", kClassAsset));
    EXPECT_EQ(record.creditTekiyo, Code("電車", 6));
    EXPECT_EQ(NewMessages(), Texts{});
}

TEST_F(WindowTest, BooksAreKeptByShortcutKeysAndAReassignedKeyIsSaved) {
    std::string path = WriteBooks();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(path));
    Shift(Qt::Key_3);  // 翌月
    ASSERT_EQ(State().month, 4);
    ASSERT_EQ(Where(), (Place{2026, 4, 0, 1}));
    // The description dictionary starts with ※.
    for (const char* field : {"3\r", "2\r", "220\r", "1\r", "3\r"}) {
        Type(field);  // 交通費 バス 220 現金 電車
    }
    // Each further line copies its four names with Shift+Q from the line before and has only its
    // amount typed, from 100 up to 900.
    for (int line = 1; line < 10; ++line) {
        Shift(Qt::Key_Q);  // 複写, the account
        Shift(Qt::Key_Q);  // and the description
        Type((std::to_string(100 * line) + "\r").c_str());
        Shift(Qt::Key_Q);
        Shift(Qt::Key_Q);
    }
    const Book& book = widget->Doc().GetBook();
    // Ten filled lines and an empty one after them, where the cursor waits at row 10.
    ASSERT_EQ(book.MonthLines(2026, 4).size(), 11u);
    for (int line = 0; line < 10; ++line) {
        const LineRecord& record = book.MonthLines(2026, 4)[static_cast<std::size_t>(line)];
        EXPECT_EQ(record.debitKamoku, Code("交通費", kClassExpense)) << line;
        EXPECT_EQ(record.debitTekiyo, Code("バス", 6)) << line;
        EXPECT_EQ(record.creditKamoku, Code("現金", kClassAsset)) << line;
        EXPECT_EQ(record.creditTekiyo, Code("電車", 6)) << line;
        EXPECT_EQ(record.amount, line == 0 ? 220 : 100 * line) << line;
    }
    EXPECT_EQ(Where(), (Place{2026, 4, 10, 1}));
    Shift(Qt::Key_1);  // 出納帳/仕訳帳
    EXPECT_TRUE(Core().IsSuitotyoForm());
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("1-ten-lines");

    // 集計 opens an aggregation window, driven by its own keys; 戻る closes it.
    Shift(Qt::Key_A);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    // The entry view is remembered because widget, and with it Core(), moves to the aggregation
    // window.
    LedgoraViewWidget* entry = widget;
    widget = &Frame().Frames()[1]->View();
    ASSERT_EQ(Core().ScreenModeNow(), kScreenSyukei);
    EXPECT_EQ(Core().Frame().Cell(kSyukeiTaisyaku).keyLabel, "(B)");
    Shift(Qt::Key_B);  // 貸借
    EXPECT_EQ(ToUtf8(Core().Frame().Cell(kSyukeiCellTitle).caption), "貸借対照表");
    Shift(Qt::Key_M);  // 月次
    // The period ends with the month that was open in the entry window: 令和8年 is 2026, and April
    // has 30 days.
    EXPECT_EQ(ToUtf8(Core().Frame().Cell(kSyukeiCellPeriod).caption), "令和8年4月30日現在");
    Screenshot("2-aggregation");
    Shift(Qt::Key_A);  // 戻る
    // Closing has to be carried out before the frames are counted. After it the aggregation view
    // is gone, so widget must go back to the entry view before a helper uses it again.
    Flush();
    ASSERT_EQ(Frame().Frames().size(), 1u);
    widget = entry;
    widget->setFocus();
    EXPECT_EQ(NewMessages(), Texts{});

    // 辞書編集, then 科目登録 in the edit screen, by their keys; the place is clicked.
    ClickBook(0, 1);
    Shift(Qt::Key_E);
    ASSERT_EQ(Core().ScreenModeNow(), kScreenDicEdit);
    Shift(Qt::Key_R);
    EXPECT_EQ(DicEditStateOf(Core()).EditFunction, kEditToroku);
    dialogs.AnswerItem(ItemAnswer{"通信費", "", kClassExpense});
    // The click falls one place after the last item shown, on a free place of the panel.
    Click(PanelPoint(GetDic().GetShowUpperBound(State().dicPath.Current()) + 1));
    EXPECT_NE(Code("通信費", kClassExpense), 0);
    Shift(Qt::Key_E);
    EXPECT_EQ(Core().ScreenModeNow(), kScreenKinyu);

    // 検索 moves from Y to O in the dialog.
    dialogs.shortcutDialog = [this](const ShortcutDialogRequest& request,
                                    ScriptedDialogs::ShortcutFields& keys) {
        // Passes the request on to the real Qt dialog instead of a scripted answer, so the test
        // works on its actual fields.
        return RunShortcutDialog(request, keys, &Frame());
    };
    // Set inside the callback and checked after the dialog has closed. An ASSERT in the callback
    // leaves only the callback, so this flag also proves that the field was found.
    bool shownWithY = false;
    // The callback has to be in place before the command is triggered, because the dialog holds up
    // the test until it is closed.
    WhenShown("BooksAreKeptByShortcutKeysAndAReassignedKeyIsSaved-3-dialog.png",
              [&](QDialog& dialog) {
                  auto* field = dialog.findChild<QLineEdit*>("key33");
                  ASSERT_NE(field, nullptr);
                  shownWithY = field->text() == "Y";
                  // A small letter is typed on purpose; the label then shows the capital, (O).
                  field->setText("o");
                  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                      if (button->text() == "OK") {
                          button->click();
                      }
                  }
              });
    Trigger(command::kOptionKinyuShortcuts);
    EXPECT_TRUE(shownWithY);
    Settle();
    EXPECT_EQ(Core().Frame().Cell(kKinyuSearch).keyLabel, "(O)");
    Screenshot("4-new-label");
    Trigger(command::kFileSave);
    Trigger(command::kFileClose);
    ASSERT_TRUE(Frame().Frames().empty());

    dialogs.AnswerFile(path);
    Trigger(command::kFileOpen);
    ASSERT_EQ(Frame().Frames().size(), 1u);
    // The earlier view went with its closed window, so widget has to be set again before any
    // helper is called.
    widget = &Frame().Frames()[0]->View();
    widget->setFocus();
    Settle();
    // The book has been closed and opened again, so the new key was stored and not just kept by
    // the old window.
    EXPECT_EQ(Core().Frame().Cell(kKinyuSearch).keyLabel, "(O)");
    ClickBook(0, 1);
    Shift(Qt::Key_O);
    EXPECT_TRUE(EntryStateOf(Core()).searchMode);
    // The old key must have lost its meaning, not become a second key for the search.
    Shift(Qt::Key_Y);
    EXPECT_EQ(NewMessages(), Texts{"このショートカットキーは使われていません。"});
    EXPECT_TRUE(prompter.AllAnswered());
    EXPECT_TRUE(dialogs.AllAnswered());
}

}  // namespace
}  // namespace ledgora::testing
