// A new user keeps a month of books in the real window, saves them, dumps and reopens the file.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/qt_siwake_list_dialog.h"
#include "app/qt_text.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_commands.h"
#include "dic/book_settings.h"
#include "dic/siwake_dic.h"
#include "dicedit/dicedit_cells.h"
#include "dicedit/dicedit_state.h"
#include "entry/kinyu_cells.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/recording_canvas.h"
#include "text/cp932.h"
#include "view/calendar_painter.h"
#include "view/keypad_painter.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// The codes the registrations hand out, in the order the user registers the items.
enum RegisteredCode : int {
    kKotsuhi = 10,  // 交通費, later 旅費交通費
    kDensha = 11,   // 電車代
    kGenkin = 12,   // 現金
    kUriage = 13,   // 売上
    kFutsu = 14,    // 普通預金 (group)
    kEkimae = 15,   // 駅前支店, in 普通預金
    kZappi = 16,    // 雑費, deleted again
};
constexpr int kNoDescription = 9;  // ※

// How many times, 10 ms apart, a popup menu is waited for.
constexpr int kPopupWaits = 500;

constexpr int kDay18 = 3 * 256 + 18;
constexpr int kDay5 = 3 * 256 + 5;

// The entries of the dump's "codes" array, one object each.
std::vector<std::string> CodeEntries(const std::string& dump) {
    std::size_t begin = dump.find("\"codes\":[") + 9;
    std::size_t end = dump.find("],\"numeric\"");
    std::vector<std::string> entries;
    while (begin < end) {
        std::size_t close = dump.find('}', begin) + 1;
        entries.push_back(dump.substr(begin, close - begin));
        begin = close + 1;
    }
    return entries;
}

class KeepingBooksTest : public AppFixture, public BookWindow {
protected:
    Book& GetBook() { return widget->Doc().GetBook(); }
    const LineRecord& Line(int row) {
        return GetBook().MonthLines(State().year, State().month).at(static_cast<std::size_t>(row));
    }
    int LineCount() { return Core().LineCount(); }
    // Debit account, debit description, credit account, credit description.
    std::vector<int> Items(int row) {
        const LineRecord& line = Line(row);
        return {line.debitKamoku, line.debitTekiyo, line.creditKamoku, line.creditTekiyo};
    }
    int CodeOf(const char* name, int dicClass) {
        return GetDic().FindCodeByNameAndClass(FromUtf8(name), dicClass);
    }
    // The names of the panel's current shown list, in order.
    Texts PanelNames() {
        Texts names;
        int top = State().dicPath.Current();
        for (int position = 1; position <= GetDic().GetShowUpperBound(top); ++position) {
            names.push_back(ToUtf8(GetDic().GetAtStringByCode(GetDic().GetShowAt(top, position))));
        }
        return names;
    }
    // The messages shown since the last call.
    Texts NewMessages() {
        Texts all = prompter.Texts();
        Texts since(all.begin() + static_cast<std::ptrdiff_t>(seenMessages_), all.end());
        seenMessages_ = all.size();
        return since;
    }

    // --- Input as the user gives it ---

    void ClickCalendarDay(int day) { ClickCalendar(day - 1); }
    void ClickKeypad(const std::string& keys) {
        for (char key : keys) {
            ASSERT_NO_FATAL_FAILURE(ClickKey(key));
        }
    }
    void ClickKey(char key) {
        for (int row = 0; row < kKeypadRows; ++row) {
            for (int column = 0; column < kKeypadColumns; ++column) {
                if (KeypadKey(row, column) == key) {
                    Click(Center(KeypadKeyRect(Core().KeypadRect(), row, column)));
                    return;
                }
            }
        }
        FAIL() << "no keypad key " << key;
    }
    int PositionOf(const char* name) {
        Texts names = PanelNames();
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (names[index] == name) {
                return static_cast<int>(index) + 1;
            }
        }
        ADD_FAILURE() << name << " is not in the panel";
        return 1;
    }
    // The register button with the item dialog answered.
    void Register(ItemAnswer answer) {
        dialogs.AnswerItem(std::move(answer));
        ClickCell(kKinyuToroku);
    }
    // A right click at the point whose popup menu is answered by clicking the item.
    void RightClickAndChoose(QPoint point, const QString& item) {
        QTimer::singleShot(0, [this, item] { ChooseInPopup(item, kPopupWaits); });
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, point);
        Settle();
    }
    // Runs inside the menu's own event loop, once the menu is up.
    void ChooseInPopup(const QString& item, int waits) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            if (waits > 0) {
                QTimer::singleShot(10, [this, item, waits] { ChooseInPopup(item, waits - 1); });
            }
            return;
        }
        for (QAction* action : menu->actions()) {
            popupItems_.push_back(action->text().toStdString());
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    }
    // Drags in the panel from one position to another with the left button held.
    void DragInPanel(int from, int to) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, PanelPoint(from));
        QTest::mouseMove(widget, PanelPoint(to));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, PanelPoint(to));
        Settle();
    }

    // The texts the view draws in each of the first book lines, in drawing order (a date is
    // its "/", then month and day).
    std::vector<Texts> BookTexts(int rows) {
        RecordingCanvas canvas;
        Core().RequestFullRedraw();
        Core().OnPaint(canvas, {});
        std::vector<Texts> texts;
        for (int row = 0; row < rows; ++row) {
            Rect band = Core().BookCellRect(row, 0);
            band.right = Core().BookCellRect(row, kScreenColumns - 1).right;
            texts.push_back(canvas.TextsIn(band));
        }
        Core().RequestFullRedraw();  // the window's own surface is drawn again
        Settle();
        return texts;
    }

    // --- The steps ---

    void NewDocument();
    void RegisterTheExpenseItems();
    void RegisterTheIncomeItems();
    void RegisterAnItemByRightClick();
    void EnterCashBookAmounts();
    void EnterACompoundEntry();
    void EnterACashLine();
    void CopyALine();
    void BlankAndRemoveALine();
    void RedateAndSort();
    void VisitOtherMonths();
    void CreateAndDeleteAYear();
    void RenameAnItem();
    void MoveTwoItems();
    void DeleteItems();
    void SaveAndDump();
    void UndoAndRedoEverything();
    void ReopenAndRead();

    std::size_t seenMessages_ = 0;
    Texts popupItems_;
    std::string savedPath_;
    std::string startBytes_;  // the new document as its first screen made it
};

void KeepingBooksTest::NewDocument() {
    clock.Set({2026, 3, 18});
    ASSERT_TRUE(Start());
    Trigger(command::kFileNew);
    ASSERT_EQ(Frame().Frames().size(), 1u);
    widget = &Frame().Frames()[0]->View();
    widget->setFocus();
    Settle();
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年3月度");
    EXPECT_EQ(Caption(kKinyuFormSwitch), "出納帳");
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(0).date, kDay18);
    EXPECT_EQ(State().cursorColumn, 1);
    EXPECT_TRUE(PanelNames().empty());
    startBytes_ = BookFileBytes(widget->Doc().GetBook());
    Screenshot("1-new");
}

// Each item registered from the register button lands in the cell the cursor is on.
void KeepingBooksTest::RegisterTheExpenseItems() {
    Register({"交通費", "", kClassExpense});
    EXPECT_EQ(State().cursorColumn, 2);
    Register({"電車代"});
    EXPECT_EQ(State().cursorColumn, 4);  // 収入 is skipped on an expense line
    ClickBook(0, 5);
    Register({"現金", "G", kClassAsset});
    EXPECT_EQ(Items(0), (std::vector<int>{kKotsuhi, kDensha, kGenkin, kNoDescription}));
    ASSERT_EQ(LineCount(), 2);
    EXPECT_EQ(State().cursorRow, 1);
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("2a-expense-items");
}

// A revenue account turns the line into income; a group opens, and its member is written.
void KeepingBooksTest::RegisterTheIncomeItems() {
    Register({"売上", "", kClassRevenue});
    ClickBook(1, 5);
    Register({"普通預金", "", kClassAsset, true});
    EXPECT_EQ(State().dicPath.Current(), kFutsu);
    EXPECT_EQ(Caption(kCellPanelTitle), "普通預金");
    Register({"駅前支店"});
    EXPECT_EQ(Items(1), (std::vector<int>{kEkimae, kNoDescription, kUriage, kNoDescription}));
    ASSERT_EQ(LineCount(), 3);
    EXPECT_EQ(State().cursorRow, 2);
    EXPECT_EQ(State().cursorColumn, 1);
    EXPECT_EQ(PanelNames(), (Texts{"普通預金", "売上", "現金", "交通費"}));
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("2b-income-items");
}

// The place after the last item, right-clicked, takes an account without writing it.
void KeepingBooksTest::RegisterAnItemByRightClick() {
    dialogs.AnswerItem(ItemAnswer{"雑費", "", kClassExpense});
    RightClickAndChoose(PanelPoint(5), "登録");
    EXPECT_EQ(popupItems_, (Texts{"登録", "変更"}));
    EXPECT_EQ(PanelNames(), (Texts{"普通預金", "売上", "現金", "交通費", "雑費"}));
    EXPECT_EQ(CodeOf("雑費", kClassExpense), kZappi);
    EXPECT_TRUE(Line(2).IsEmpty());

    std::vector<int> dialogIds;
    for (const ItemNameDialogRequest& request : dialogs.itemRequests) {
        dialogIds.push_back(request.dialogId);
    }
    EXPECT_EQ(dialogIds, (std::vector<int>{kItemDialogKamoku, kItemDialogTekiyo, kItemDialogKamoku,
                                           kItemDialogKamoku, kItemDialogKamoku, kItemDialogPlain,
                                           kItemDialogKamoku}));
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("2c-right-click");
}

// An amount clicked on the keypad and one worked out with the calculator.
void KeepingBooksTest::EnterCashBookAmounts() {
    ClickBook(0, 4);
    EXPECT_EQ(Caption(kCellPanelTitle), "電卓");
    ASSERT_NO_FATAL_FAILURE(ClickKeypad("480>"));
    EXPECT_EQ(Line(0).amount, 480);
    EXPECT_EQ(State().cursorColumn, 5);
    Screenshot("3a-keypad");

    ClickBook(1, 3);
    Type("100+");
    EXPECT_EQ(Line(1).amount, 100);
    EXPECT_EQ(State().inputBuffer, "+");
    Type("50=");
    EXPECT_EQ(Line(1).amount, 150);
    EXPECT_TRUE(State().inputBuffer.empty());
    EXPECT_EQ(Caption(kKinyuLeftAmount), "150");
    EXPECT_EQ(Caption(kKinyuRightAmount), "480");
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("3b-calculator");
}

// In the journal form: a debit-only line, out of balance until the credit line follows.
void KeepingBooksTest::EnterACompoundEntry() {
    ClickCell(kKinyuFormSwitch);
    ASSERT_FALSE(Core().IsSuitotyoForm());
    ClickBook(2, 1);
    ClickItem("交通費");
    ClickItem("電車代");
    Type("300");
    Enter();
    EXPECT_EQ(State().cursorColumn, 4);
    Enter();
    Enter();
    ASSERT_EQ(State().cursorRow, 3);
    EXPECT_EQ(Caption(kKinyuMismatch), "3行目で不一致");
    Screenshot("4a-debit-only");

    Enter();
    Enter();
    Type("300");
    Enter();
    ClickItem("現金");
    Enter();
    EXPECT_EQ(Items(2), (std::vector<int>{kKotsuhi, kDensha, 0, 0}));
    EXPECT_EQ(Items(3), (std::vector<int>{0, 0, kGenkin, kNoDescription}));
    EXPECT_EQ(Line(3).amount, 300);
    EXPECT_EQ(Caption(kKinyuMismatch), "");
    ASSERT_EQ(State().cursorRow, 4);
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("4b-journal");
}

// Back in the cash-book form, 現金収支 fills the money side when 支出 is left.
void KeepingBooksTest::EnterACashLine() {
    ClickCell(kKinyuFormSwitch);
    ClickCell(kKinyuGenkinSyusi);
    ClickItem("交通費");
    ClickItem("電車代");
    Type("200");
    Enter();
    EXPECT_EQ(Items(4), (std::vector<int>{kKotsuhi, kDensha, kGenkin, kNoDescription}));
    EXPECT_EQ(Line(4).amount, 200);
    EXPECT_EQ(State().cursorRow, 5);
    ClickCell(kKinyuGenkinSyusi);
    EXPECT_EQ(BookSettings(GetDic()).Get(Setting::GenkinSyusi), 0u);
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("4c-genkin-syusi");
}

// 複写 takes each item from the line above; the amount is typed.
void KeepingBooksTest::CopyALine() {
    ClickCell(kKinyuCopy);
    ClickCell(kKinyuCopy);
    Type("120");
    Enter();
    ClickCell(kKinyuCopy);
    EXPECT_EQ(Items(5), (std::vector<int>{kKotsuhi, kDensha, kGenkin, kNoDescription}));
    EXPECT_EQ(Line(5).amount, 120);
    ASSERT_EQ(State().cursorRow, 6);
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("5a-copied");
}

// One copy too many: the line is blanked after the question, then the blank line removed.
void KeepingBooksTest::BlankAndRemoveALine() {
    ClickCell(kKinyuCopy);
    ClickCell(kKinyuCopy);
    Type("120");
    Enter();
    ClickCell(kKinyuCopy);
    ASSERT_EQ(LineCount(), 8);
    ClickBook(6, 1);
    prompter.AnswerYes();
    ClickCell(kKinyuBlank);
    EXPECT_TRUE(Line(6).IsEmpty());
    EXPECT_EQ(Line(6).date, kDay18);
    EXPECT_EQ(State().cursorColumn, 1);
    EXPECT_EQ(NewMessages(), Texts{"この行を空白にしますか。"});
    Screenshot("5b-blanked");

    ClickCell(kKinyuRemoveBlankLines);
    ASSERT_EQ(LineCount(), 7);
    EXPECT_TRUE(Line(6).IsEmpty());
    EXPECT_EQ(Line(5).amount, 120);
    Screenshot("5c-blank-lines-removed");
}

// The copied line was for the 5th: a calendar click re-dates it and the month is sorted.
void KeepingBooksTest::RedateAndSort() {
    ClickBook(5, 0);
    prompter.AnswerYes();
    ClickCalendarDay(5);
    EXPECT_EQ(Line(5).date, kDay5);
    ClickCell(kKinyuSortByDate);
    EXPECT_EQ(Line(0).date, kDay5);
    EXPECT_EQ(Line(0).amount, 120);
    EXPECT_EQ(Line(1).amount, 480);
    EXPECT_EQ(LineCount(), 7);
    EXPECT_EQ(NewMessages(), Texts{"この行は記入済みです。日付を上書きしますか。"});
    Screenshot("5d-sorted");
}

void KeepingBooksTest::VisitOtherMonths() {
    ClickCell(kKinyuPrevMonth);
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年2月度");
    Screenshot("6a-february");
    ClickCell(kKinyuNextMonth);
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年3月度");
    EXPECT_EQ(LineCount(), 7);
    EXPECT_EQ(NewMessages(), Texts{});
}

// The year label creates 2025; 翌年 and 前年 step between the two years; 2025 is deleted.
void KeepingBooksTest::CreateAndDeleteAYear() {
    prompter.AnswerYes();
    dialogs.AnswerNumber(2025);
    ClickCell(kKinyuCreateYearBook);
    EXPECT_EQ(Caption(kCellBookMonth), "令和7年1月度");
    EXPECT_EQ(ToUtf8(dialogs.numberRequests.at(0).prompt), "西暦年号を入力してください。");
    Screenshot("6b-new-year");
    ClickCell(kKinyuNextYear);
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年1月度");
    ClickCell(kKinyuPrevYear);
    EXPECT_EQ(Caption(kCellBookMonth), "令和7年1月度");

    prompter.AnswerYes();
    ClickCell(kKinyuDeleteYearBook);
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年1月度");
    EXPECT_FALSE(GetBook().HasYear(2025));
    ClickCell(kKinyuThisMonth);
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年3月度");
    EXPECT_EQ(LineCount(), 7);
    EXPECT_EQ(NewMessages(),
              (Texts{"仕訳帳作成\n\n仕訳帳は年単位で作成できます。会計年度単位ではないので注意して"
                     "ください。\n\n新しい年の仕訳帳を作成しますか？",
                     "仕訳帳削除\n\n表示中の仕訳帳を年単位で削除します。会計年度単位ではないので"
                     "注意してください。\n\n2025年の仕訳帳を削除しますか？"}));
    Screenshot("6c-back-to-march");
}

// In the edit mode: 交通費, used since the 5th, becomes 旅費交通費 in the panel and the book.
void KeepingBooksTest::RenameAnItem() {
    ClickBook(State().cursorRow, 1);
    ClickCell(kKinyuEditMode);
    ASSERT_EQ(Core().ScreenModeNow(), kScreenDicEdit);
    Screenshot("7a-edit-mode");

    ClickCell(kDicEditChange);
    prompter.AnswerYes();
    dialogs.AnswerItem(ItemAnswer{"旅費交通費"});
    ClickItem("交通費");
    EXPECT_EQ(ToUtf8(dialogs.itemOpened.back().name), "交通費");
    EXPECT_EQ(dialogs.itemRequests.back().dialogId, kItemDialogPlain);
    EXPECT_EQ(ToUtf8(GetDic().GetAtStringByCode(kKotsuhi)), "旅費交通費");
    EXPECT_EQ(NewMessages(),
              Texts{"(交通費)はすでに2026年3月5日に使用しています。変更するとそれらの表示も"
                    "変更後のものとなります。それでも変更しますか。"});
}

// 現金 and 旅費交通費, chosen by dragging, go to the front.
void KeepingBooksTest::MoveTwoItems() {
    ClickCell(kDicEditMove);
    DragInPanel(PositionOf("現金"), PositionOf("旅費交通費"));
    EXPECT_EQ(DicEditStateOf(Core()).MoveFrom, 3);
    EXPECT_EQ(DicEditStateOf(Core()).MoveTo, 4);
    Screenshot("7b-move-range");
    Click(PanelPoint(1));
    EXPECT_EQ(PanelNames(), (Texts{"現金", "旅費交通費", "普通預金", "売上", "雑費"}));
    EXPECT_EQ(NewMessages(), Texts{});
}

// 雑費 was never used and goes; 売上 is used and stays, with the reason.
void KeepingBooksTest::DeleteItems() {
    ClickCell(kDicEditDelete);
    prompter.AnswerYes();
    prompter.AnswerYes();
    ClickItem("雑費");
    ClickCell(kDicEditDelete);
    ClickItem("売上");
    EXPECT_EQ(PanelNames(), (Texts{"現金", "旅費交通費", "普通預金", "売上"}));
    EXPECT_EQ(NewMessages(),
              (Texts{"(雑費)を削除します。", "削除した項目は復元できません。よろしいですね。",
                     "(売上)は2026年3月18日に使用しているので削除できません。"}));
    Screenshot("7c-edited");
    ClickCell(kKinyuEditMode);
    EXPECT_EQ(Core().ScreenModeNow(), kScreenKinyu);
    EXPECT_TRUE(prompter.AllAnswered());
    EXPECT_TRUE(dialogs.AllAnswered());
}

// The dump of the saved file: every line as stored, and the items the user made.
void KeepingBooksTest::SaveAndDump() {
    dialogs.AnswerFile(dir.File("household"));
    Trigger(command::kFileSave);
    EXPECT_EQ(ToUtf8(dialogs.fileRequests.back().request.title), "名前を付けて保存");
    EXPECT_EQ(dialogs.fileRequests.back().request.proposedName, "Ledgor1.LDG");
    EXPECT_FALSE(widget->Doc().IsModified());
    savedPath_ = dir.File("household.LDG");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCli({"dump", savedPath_}, out, err), 0) << err.str();
    std::string dump = out.str();

    // January and February keep the blank line their visit gave them.
    EXPECT_EQ(dump.substr(0, dump.find("\"codes\"")),
              "{\"years\":[{\"year\":2026,\"months\":[[[0,0,0,0,0,257]],[[0,0,0,0,0,513]],["
              "[120,10,11,12,9,773],"  // 3/5 旅費交通費 電車代 / 現金 ※
              "[480,10,11,12,9,786],"  // 3/18 旅費交通費 電車代 / 現金 ※
              "[150,15,9,13,9,786],"   // 駅前支店 ※ / 売上 ※
              "[300,10,11,0,0,786],"   // the compound entry's debit line
              "[300,0,0,12,9,786],"    // and its credit line
              "[200,10,11,12,9,786],"  // the 現金収支 line
              "[0,0,0,0,0,786]],"      // the trailing blank line
              "[],[],[],[],[],[],[],[],[]]}],");

    // A new document's file carries the data mark: the codes are the ones typed, and no others.
    std::vector<std::string> codes = CodeEntries(dump);
    ASSERT_EQ(codes.size(), 17u);
    std::vector<std::string> made{codes[1], codes[2]};
    made.insert(made.end(), codes.begin() + kKotsuhi, codes.end());
    EXPECT_EQ(made,
              (Texts{
                  R"({"name":"科目辞書","class":0,"parent":0,"shown":[12,10,14,13],"renso":""})",
                  R"({"name":"摘要辞書","class":0,"parent":0,"shown":[11,9],"renso":""})",
                  R"({"name":"旅費交通費","class":5,"parent":0,"shown":null,"renso":""})",
                  R"({"name":"電車代","class":6,"parent":0,"shown":null,"renso":""})",
                  R"({"name":"現金","class":1,"parent":0,"shown":null,"renso":"G"})",
                  R"({"name":"売上","class":4,"parent":0,"shown":null,"renso":""})",
                  R"({"name":"普通預金","class":-1,"parent":0,"shown":[15],"renso":""})",
                  R"({"name":"駅前支店","class":1,"parent":14,"shown":null,"renso":""})",
                  R"({"name":"","class":0,"parent":0,"shown":null,"renso":""})",
              }));
    Screenshot("8-saved");
}

// A new window on the file shows the month as it was left.
// Every step the user took goes back through 編集 → 元に戻す to the new document's bytes,
// and comes again through やり直す to the saved file's, which is unmodified again.
void KeepingBooksTest::UndoAndRedoEverything() {
    const CLedgoraDoc& doc = widget->Doc();
    std::string saved = ReadFileBytes(savedPath_);
    QAction* undo = Frame().Action(command::kEditUndo);
    QAction* redo = Frame().Action(command::kEditRedo);
    EXPECT_EQ(undo->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
    EXPECT_EQ(redo->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    Frame().UpdateCommandStates();
    EXPECT_EQ(ToUtf8(FromQString(undo->text())), "元に戻す 辞書編集");
    EXPECT_EQ(ToUtf8(FromQString(redo->text())), "やり直す");
    EXPECT_FALSE(redo->isEnabled());
    Trigger(command::kEditUndo);
    Settle();
    Frame().UpdateCommandStates();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(Frame().Frames()[0]->isWindowModified());
    int steps = 1;
    for (; doc.History().CanUndo() && steps < 1000; ++steps) {
        Trigger(command::kEditUndo);
        Settle();
    }
    Frame().UpdateCommandStates();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(ToUtf8(FromQString(undo->text())), "元に戻す");
    EXPECT_EQ(BookFileBytes(doc.GetBook()), startBytes_) << steps << " steps";
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年3月度");
    Screenshot("undone");
    for (int redone = 0; doc.History().CanRedo() && redone < 1000; ++redone) {
        Trigger(command::kEditRedo);
        Settle();
    }
    Frame().UpdateCommandStates();
    EXPECT_EQ(BookFileBytes(doc.GetBook()), saved);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(Frame().Frames()[0]->isWindowModified());
}

void KeepingBooksTest::ReopenAndRead() {
    Trigger(command::kFileClose);
    ASSERT_TRUE(Frame().Frames().empty());
    dialogs.AnswerFile(savedPath_);
    Trigger(command::kFileOpen);
    ASSERT_EQ(Frame().Frames().size(), 1u);
    EXPECT_EQ(Frame().Frames()[0]->windowTitle().remove("[*]").toStdString(), "household.LDG");
    widget = &Frame().Frames()[0]->View();
    widget->setFocus();
    Settle();
    EXPECT_EQ(Caption(kCellBookMonth), "令和8年3月度");
    EXPECT_EQ(Caption(kKinyuRowPosition), "7 / 7");
    std::vector<Texts> rows = BookTexts(7);
    EXPECT_EQ(rows, (std::vector<Texts>{
                        {"/", "3", "5", "旅費交通費", "電車代", "120", "現金"},
                        {"/", "3", "18", "旅費交通費", "電車代", "480", "現金"},
                        {"/", "3", "18", "売上", "※", "150", "駅前支店"},
                        {"/", "3", "18", "旅費交通費", "電車代", "300"},
                        {"/", "3", "18", "現金", "※", "300"},
                        {"/", "3", "18", "旅費交通費", "電車代", "200", "現金"},
                        {"/", "3", "18", "0"},
                    }));
    // The associative code typed for 現金 came back as it was, and nothing needs saving.
    EXPECT_EQ(widget->Doc().GetBook().GetDic().GetAtRensoStrByCode(kGenkin), "G");
    EXPECT_FALSE(widget->Doc().IsModified());
    EXPECT_TRUE(prompter.AllAnswered());
    Screenshot("9-reopened");
}

TEST_F(KeepingBooksTest, ANewUserKeepsAMonthSavesItAndReadsItBack) {
    ASSERT_NO_FATAL_FAILURE(NewDocument());
    ASSERT_NO_FATAL_FAILURE(RegisterTheExpenseItems());
    ASSERT_NO_FATAL_FAILURE(RegisterTheIncomeItems());
    ASSERT_NO_FATAL_FAILURE(RegisterAnItemByRightClick());
    ASSERT_NO_FATAL_FAILURE(EnterCashBookAmounts());
    ASSERT_NO_FATAL_FAILURE(EnterACompoundEntry());
    ASSERT_NO_FATAL_FAILURE(EnterACashLine());
    ASSERT_NO_FATAL_FAILURE(CopyALine());
    ASSERT_NO_FATAL_FAILURE(BlankAndRemoveALine());
    ASSERT_NO_FATAL_FAILURE(RedateAndSort());
    ASSERT_NO_FATAL_FAILURE(VisitOtherMonths());
    ASSERT_NO_FATAL_FAILURE(CreateAndDeleteAYear());
    ASSERT_NO_FATAL_FAILURE(RenameAnItem());
    ASSERT_NO_FATAL_FAILURE(MoveTwoItems());
    ASSERT_NO_FATAL_FAILURE(DeleteItems());
    ASSERT_NO_FATAL_FAILURE(SaveAndDump());
    ASSERT_NO_FATAL_FAILURE(UndoAndRedoEverything());
    ASSERT_NO_FATAL_FAILURE(ReopenAndRead());
}

// Templates kept by a new user in the journal form: registering a line, entering it again in
// every way, the list window, changing, a similar template, automatic registration and the
// right click, then the texts as the file holds them.
class TemplatesTest : public KeepingBooksTest {
protected:
    static constexpr int kSiwakeList = 16;
    static constexpr int kSiwakeSwitch = 62;

    // The template names in group order.
    Texts SiwakeNames() {
        Texts names;
        for (int position = 1; position <= GetSiwakeCount(GetDic()); ++position) {
            names.push_back(ToUtf8(GetSiwake(GetDic(), position).name));
        }
        return names;
    }
    // Debit account, debit description, amount, credit account, credit description by name.
    Texts LineNames(int row) {
        const LineRecord& line = Line(row);
        auto name = [this](int code) {
            return code == 0 ? std::string() : ToUtf8(GetDic().GetAtStringByCode(code));
        };
        return {name(line.debitKamoku), name(line.debitTekiyo),
                std::to_string(static_cast<long long>(line.amount)), name(line.creditKamoku),
                name(line.creditTekiyo)};
    }
    // The real list window, driven by the steps once it is up.
    void UseListWindow(std::function<void(QDialog&)> steps) {
        dialogs.listWindow = [steps](const SiwakeListRequest& request, SiwakeListPlace& place) {
            QTimer::singleShot(0, [steps] { WhenListUp(steps, kPopupWaits); });
            return RunSiwakeListDialog(request, place, nullptr);
        };
    }
    static void WhenListUp(std::function<void(QDialog&)> steps, int waits) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != "siwakeListDialog") {
            if (waits > 0) {
                QTimer::singleShot(10, [steps, waits] { WhenListUp(steps, waits - 1); });
            }
            return;
        }
        steps(*dialog);
    }

    void RegisterALineAsATemplate();
    void EnterItAgain();
    void ChangeAndFlagTheDebitDescription();
    void ChooseFromTheList();
    void RegisterASimilarTemplate();
    void RegisterAutomatically();
    void RegisterByRightClick();
    void SaveAndCheckTheTexts();
};

// 給料 200000 paid from 現金 with the descriptions passed (they read ※), the template
// dictionary made as an account group, then the line registered from the button.
void TemplatesTest::RegisterALineAsATemplate() {
    ClickCell(kKinyuFormSwitch);
    EXPECT_EQ(Caption(kKinyuFormSwitch), "仕訳帳");
    Trigger(command::kOptionSkipTekiyo);
    Register({"給料", "", kClassExpense});
    EXPECT_EQ(State().cursorColumn, 3);
    Type("200000");
    Enter();
    Register({"現金", "", kClassAsset});
    ASSERT_EQ(State().cursorRow, 1);
    Register({"【仕訳辞書】", "", kClassAsset, true});
    EXPECT_NE(GetDic().SiwakeDicCode(), 0);
    ClickBook(0, 1);
    ClickCell(kSiwakeSwitch);
    ASSERT_TRUE(Core().IsSiwakeDicShown());
    EXPECT_EQ(Caption(kKinyuToroku), "仕訳登録");
    dialogs.AnswerSiwake(SiwakeAnswer{"給料", "ky"});
    ClickCell(kKinyuToroku);
    EXPECT_EQ(ToUtf8(GetDic().GetAtStringByCode(GetSiwakeCode(GetDic(), 1))),
              "10,19,20,311,49,5給料,6KY,70,8,9");
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("1-registered");
}

// By click and by number; the associative code only once the option is on.
void TemplatesTest::EnterItAgain() {
    ClickBook(1, 1);
    Click(PanelPoint(1));
    EXPECT_EQ(LineNames(1), (Texts{"給料", "※", "0", "現金", "※"}));
    EXPECT_EQ(State().cursorColumn, 3);  // the amount is still to be typed
    Type("1000");
    Enter();
    ASSERT_EQ(State().cursorRow, 2);
    Type("1");
    Enter();
    Type("2000");
    Enter();
    EXPECT_EQ(LineNames(2), (Texts{"給料", "※", "2000", "現金", "※"}));
    ASSERT_EQ(State().cursorRow, 3);
    Type("ky");
    Enter();
    EXPECT_EQ(NewMessages(), Texts{"数字を入力してください。"});
    EXPECT_TRUE(Line(3).IsEmpty());
    Trigger(command::kOptionSiwakeRenso);
    Type("ky");
    Enter();
    Type("3000");
    Enter();
    EXPECT_EQ(LineNames(3), (Texts{"給料", "※", "3000", "現金", "※"}));
    EXPECT_EQ(State().cursorRow, 4);
    Screenshot("2-entered");
}

// The right click's 変更: a new name and amount, and the debit description to be typed, which
// then stops the cursor in that column.
void TemplatesTest::ChangeAndFlagTheDebitDescription() {
    dialogs.AnswerSiwake(SiwakeAnswer{"給料支払", "KY", 5000, true});
    RightClickAndChoose(PanelPoint(1), "変更");
    EXPECT_EQ(SiwakeNames(), Texts{"給料支払"});
    Click(PanelPoint(1));
    EXPECT_EQ(LineNames(4), (Texts{"給料", "※", "5000", "現金", "※"}));
    EXPECT_EQ(State().cursorColumn, 2);
    Register({"本社"});
    EXPECT_EQ(LineNames(4), (Texts{"給料", "本社", "5000", "現金", "※"}));
    EXPECT_EQ(State().cursorRow, 5);
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("3-changed");
}

// The list window: the journal view, a row chosen with the keyboard; then closed with Escape.
void TemplatesTest::ChooseFromTheList() {
    Texts headers;
    UseListWindow([&headers](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("siwakeList");
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->objectName() == "switchView") {
                button->click();
            }
        }
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            headers.push_back(
                table->model()->headerData(column, Qt::Horizontal).toString().toStdString());
        }
        dialog.grab().save(QDir(LEDGORA_ARTIFACT_DIR).filePath("TemplatesTest-4-list.png"));
        QTest::keyClick(table, Qt::Key_Up);
        QTest::keyClick(table, Qt::Key_Return);
    });
    ClickCell(kSiwakeList);
    EXPECT_EQ(headers, (Texts{"仕訳名", "借方科目", "借方摘要", "金額", "貸方科目", "貸方摘要"}));
    EXPECT_EQ(LineNames(5), (Texts{"給料", "※", "5000", "現金", "※"}));
    EXPECT_EQ(BookSettings(GetDic()).Get(Setting::SiwakeListView), 1u);
    Click(PanelPoint(PositionOf("本社")));
    ASSERT_EQ(State().cursorRow, 6);
    UseListWindow([](QDialog& dialog) {
        QTest::keyClick(dialog.findChild<QTableView*>("siwakeList"), Qt::Key_Escape);
    });
    ClickCell(kSiwakeList);
    EXPECT_TRUE(Line(6).IsEmpty());
    dialogs.listWindow = nullptr;
    EXPECT_EQ(NewMessages(), Texts{});
}

// The same items under a new name: the duplicate question, then the dialog.
void TemplatesTest::RegisterASimilarTemplate() {
    ClickBook(4, 1);
    prompter.AnswerYes();
    dialogs.AnswerSiwake(SiwakeAnswer{"給料本社", "kh"});
    ClickCell(kKinyuToroku);
    EXPECT_EQ(SiwakeNames(), (Texts{"給料本社", "給料支払"}));
    EXPECT_EQ(NewMessages(),
              Texts{"この仕訳はすでに登録されています。\n連想コード(KY)\n仕訳名(給料支払)\n借方摘"
                    "要記入(Yes)\n貸方摘要記入(No)\n新しい項目を登録しますか。"});
}

// A finished line becomes a template once; the same line again makes none.
void TemplatesTest::RegisterAutomatically() {
    Trigger(command::kOptionAutoSiwake);
    ClickCell(kSiwakeSwitch);
    ASSERT_FALSE(Core().IsSiwakeDicShown());
    dialogs.AnswerSiwake(SiwakeAnswer{"戻入"});
    for (int row : {6, 7}) {
        ClickBook(row, 1);
        ClickItem("現金");
        Type("700");
        Enter();
        ClickItem("給料");
    }
    EXPECT_EQ(LineNames(7), (Texts{"現金", "※", "700", "給料", "※"}));
    EXPECT_EQ(SiwakeNames(), (Texts{"戻入", "給料本社", "給料支払"}));
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(NewMessages(), Texts{});
    Screenshot("5-automatic");
}

// 登録 on the place after the last template appends there.
void TemplatesTest::RegisterByRightClick() {
    ClickBook(7, 1);
    ClickCell(kSiwakeSwitch);
    ASSERT_TRUE(Core().IsSiwakeDicShown());
    prompter.AnswerYes();
    dialogs.AnswerSiwake(SiwakeAnswer{"戻入二"});
    RightClickAndChoose(PanelPoint(4), "登録");
    EXPECT_EQ(SiwakeNames(), (Texts{"戻入", "給料本社", "給料支払", "戻入二"}));
    EXPECT_EQ(NewMessages().size(), 1u);  // the duplicate question
    Screenshot("6-right-click");
}

void TemplatesTest::SaveAndCheckTheTexts() {
    dialogs.AnswerFile(dir.File("templates"));
    Trigger(command::kFileSave);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCli({"dump", dir.File("templates.LDG")}, out, err), 0) << err.str();
    std::vector<std::string> codes = CodeEntries(out.str());
    // 給料 10, 現金 11, 【仕訳辞書】 12, then the templates and 本社 as they were made.
    ASSERT_EQ(codes.size(), 18u);
    Texts made(codes.begin() + 12, codes.end());
    EXPECT_EQ(
        made,
        (Texts{
            R"({"name":"【仕訳辞書】","class":-1,"parent":0,"shown":[16,15,13,17],"renso":""})",
            R"({"name":"10,19,25000,311,49,5給料支払,6KY,71,8,9","class":1,"parent":12,"shown":null,"renso":""})",
            R"({"name":"本社","class":6,"parent":0,"shown":null,"renso":""})",
            R"({"name":"10,114,20,311,49,5給料本社,6KH,70,8,9","class":1,"parent":12,"shown":null,"renso":""})",
            R"({"name":"11,19,20,310,49,5戻入,6,70,8,9","class":1,"parent":12,"shown":null,"renso":""})",
            R"({"name":"11,19,20,310,49,5戻入二,6,70,8,9","class":1,"parent":12,"shown":null,"renso":""})",
        }));
}

TEST_F(TemplatesTest, ANewUserRegistersEntersAndChangesTemplates) {
    ASSERT_NO_FATAL_FAILURE(NewDocument());
    ASSERT_NO_FATAL_FAILURE(RegisterALineAsATemplate());
    ASSERT_NO_FATAL_FAILURE(EnterItAgain());
    ASSERT_NO_FATAL_FAILURE(ChangeAndFlagTheDebitDescription());
    ASSERT_NO_FATAL_FAILURE(ChooseFromTheList());
    ASSERT_NO_FATAL_FAILURE(RegisterASimilarTemplate());
    ASSERT_NO_FATAL_FAILURE(RegisterAutomatically());
    ASSERT_NO_FATAL_FAILURE(RegisterByRightClick());
    ASSERT_NO_FATAL_FAILURE(SaveAndCheckTheTexts());
}

}  // namespace
}  // namespace ledgora::testing
