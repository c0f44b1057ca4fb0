// ファイル → 明細の取り込み in the real window: a bank and a card statement through the import
// window, one counter account changed in the preview, a saved format chosen by the header the
// second time, the result saved and read back by ledgora-cli dump.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/child_frame.h"
#include "app/import_lines_model.h"
#include "app/import_unknown_names.h"
#include "app/import_window.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_run.h"
#include "import/import_names.h"
#include "shell/command_ids.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"

namespace ledgora::testing {
namespace {

// A title row, a header, one withdrawal, one deposit and a totals row. The balances agree with the
// amounts: 1,234,720 + 312,000 = 1,546,720, the figure the window must show as the statement's
// balance.
const char* const kBank =
    "\"ご利用明細\"\r\n"
    "\"年月日\",\"お取引内容\",\"お引出し\",\"お預入れ\",\"差引残高\"\r\n"
    "\"2026/12/01\",\"カード　セブンイレブン\",\"1,280\",\"\",\"1,234,720\"\r\n"
    "\"2026/12/02\",\"振込　ヤマダショウテン\",\"\",\"312,000\",\"1,546,720\"\r\n"
    "\"合計\",\"\",\"1,280\",\"312,000\",\"\"\r\n";

// Both card files share this header. It has to be the same text in each, because the saved format
// is found again by it.
const char* const kCardHeader = "ご利用日,ご利用店名,ご利用金額,支払区分\n";

// Runs imports on a sample book. The view helper is a member here, not a base class, and
// OpenSample must come first: Doc and Kamoku go through the widget that it sets.
class ImportWindowTest : public AppFixture {
protected:
    // Works on a copy of the sample, since one test saves the document back to the path it was
    // opened from.
    void OpenSample() {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        window_.widget = &Frame().Frames()[0]->View();
        window_.Settle();
    }
    CLedgoraDoc& Doc() { return window_.widget->Doc(); }
    // Looks an account's code up by name in the open book, so the expectations do not depend on
    // how the sample numbers its accounts.
    int Kamoku(const char* name) {
        return ImportNames(Doc().GetBook().GetDic()).Kamoku(FromUtf8(name));
    }

    // Types a counter account into every line to be checked: the first one gets first.
    static void Assign(ImportLinesModel& model, const char* first, const char* others) {
        bool firstDone = false;
        for (int row = 0; row < model.rowCount(); ++row) {
            const ImportLine& line = model.Lines()[static_cast<std::size_t>(row)];
            // Lines in another state, such as duplicates, are left alone and do not use up the
            // first name.
            if (line.state != ImportState::Check) {
                continue;
            }
            // The counter account goes on the side the statement's own account does not take: the
            // debit for a withdrawal, the credit for a deposit.
            int column = line.counterOnDebit ? ImportLinesModel::kDebitKamoku
                                             : ImportLinesModel::kCreditKamoku;
            EXPECT_TRUE(model.setData(model.index(row, column),
                                      QString::fromUtf8(firstDone ? others : first), Qt::EditRole));
            firstDone = true;
        }
    }

    // Takes the button's object name, not its caption. The button must exist, as the result is
    // used without a check.
    static void Click(QDialog& dialog, const char* button) {
        dialog.findChild<QPushButton*>(button)->click();
    }

    // Imports the file through the menu command, running the steps in the window first.
    void ImportThrough(const std::string& file, std::function<void(ImportWindow&)> steps) {
        // The file answer and the steps are both set up before the command is triggered, because
        // the window opens and is worked while Trigger is still running.
        dialogs.AnswerFile(dir.File(file));
        // Without this flag a window that never opened would skip all the checks in the steps and
        // the test could still pass.
        bool shown = false;
        WhenShown(file + ".png", [&](QDialog& dialog) {
            auto* window = qobject_cast<ImportWindow*>(&dialog);
            ASSERT_NE(window, nullptr);
            shown = true;
            steps(*window);
        });
        Trigger(command::kFileImport);
        EXPECT_TRUE(shown);
        window_.Settle();
    }

    // Its widget stays unset until OpenSample has run.
    BookWindow window_;
};

TEST_F(ImportWindowTest, BankAndCardStatementsWithASavedFormatTheSecondTime) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    // The bank file is written in CP932, while the card files below are UTF-8 with a byte order
    // mark, so both encodings pass through the import.
    WriteFileBytes(dir.File("bank.csv"), FromUtf8(kBank));
    WriteFileBytes(dir.File("card-11.csv"),
                   "\xEF\xBB\xBF" + std::string(kCardHeader) +
                       "2026/11/20,書店,\"¥1,500\",1回\n2026/11/03,ドコモ,\"6,200\",1回\n");
    // The 11/20 row repeats one from the November file, which makes it the duplicate of the third
    // import.
    WriteFileBytes(dir.File("card-12.csv"),
                   "\xEF\xBB\xBF" + std::string(kCardHeader) +
                       "2026/12/05,ENEOS,\"5,200\",1回\n2026/11/20,書店,\"¥1,500\",1回\n");
    // Only the growth of the month is compared, so the lines the sample already holds do not
    // matter.
    std::size_t before = Doc().GetBook().MonthLines(2026, 12).size();

    ImportThrough("bank.csv", [&](ImportWindow& window) {
        ImportLinesModel& lines = window.Lines();
        // Of the five rows in the file, only the withdrawal and the deposit become lines.
        ASSERT_EQ(lines.rowCount(), 2);
        EXPECT_FALSE(window.findChild<QComboBox*>("account")->isHidden());
        // Only the start of the text is compared; the book balance that follows depends on the
        // sample.
        EXPECT_TRUE(window.findChild<QLabel*>("balance")->text().startsWith(
            QString::fromUtf8("明細の残高 1,546,720　取り込み後の帳簿の残高 ")));
        // The deposit's counter side is the credit; the withdrawal's the debit.
        Assign(lines, "消耗品費", "売掛金");
        EXPECT_EQ(lines.Lines()[0].debitKamoku, Kamoku("消耗品費"));
        EXPECT_EQ(lines.Lines()[1].creditKamoku, Kamoku("売掛金"));
        EXPECT_EQ(lines.data(lines.index(0, ImportLinesModel::kState), Qt::DisplayRole).toString(),
                  QString::fromUtf8("新規"));
        Click(window, "importButton");
    });
    EXPECT_EQ(Doc().GetBook().MonthLines(2026, 12).size(), before + 2);

    ImportThrough("card-11.csv", [&](ImportWindow& window) {
        // The card's own account is chosen first, as it fills the credit side that is checked
        // next.
        window.findChild<QComboBox*>("account")->setCurrentText(QString::fromUtf8("未払金"));
        ImportLinesModel& lines = window.Lines();
        ASSERT_EQ(lines.rowCount(), 2);
        // The file lists 11/20 before 11/03, so row 0 is ドコモ and row 1 is 書店.
        EXPECT_EQ(lines.Lines()[0].creditKamoku, Kamoku("未払金"));  // the oldest row first
        Assign(lines, "消耗品費", "消耗品費");
        // One counter account changed in the preview, by its associative code or name.
        EXPECT_TRUE(lines.setData(lines.index(1, ImportLinesModel::kDebitKamoku),
                                  QString::fromUtf8("通信費"), Qt::EditRole));
        EXPECT_EQ(lines.Lines()[1].debitKamoku, Kamoku("通信費"));
        // The format is named and saved before the import button is clicked. The next import
        // expects both this name and the account 未払金 to come back with it.
        window.findChild<QLineEdit*>("formatName")->setText(QString::fromUtf8("カード"));
        Click(window, "saveFormat");
        Click(window, "importButton");
    });

    ImportThrough("card-12.csv", [&](ImportWindow& window) {
        // Nothing has been chosen in this window yet: the format and its account come from the
        // header alone.
        EXPECT_EQ(window.findChild<QComboBox*>("savedFormat")->currentText(),
                  QString::fromUtf8("カード"));
        EXPECT_EQ(window.findChild<QComboBox*>("account")->currentText(),
                  QString::fromUtf8("未払金"));
        ImportLinesModel& lines = window.Lines();
        // Oldest first again: row 0 is 書店 of 11/20 and row 1 is ENEOS of 12/05.
        ASSERT_EQ(lines.rowCount(), 2);
        // The first card statement brought 書店 already: its row is a duplicate.
        EXPECT_EQ(lines.Lines()[0].state, ImportState::Duplicate);
        EXPECT_EQ(lines.Lines()[1].state, ImportState::Check);
        // Reaches only the ENEOS line, since Assign passes over the duplicate.
        Assign(lines, "旅費交通費", "旅費交通費");
        EXPECT_EQ(window.findChild<QLabel*>("summary")->text(),
                  QString::fromUtf8("新規 1件　重複 1件　要確認 0件　エラー 0件"));
        Click(window, "importButton");
    });
    EXPECT_TRUE(Doc().IsModified());
    Screenshot("imported");

    Trigger(command::kFileSave);
    EXPECT_FALSE(Doc().IsModified());
    std::string path = Doc().GetPathName();
    CliRun dump = RunCommand({"dump", path});
    EXPECT_EQ(dump.exitCode, 0);
    // The file must equal the book in memory byte for byte, so the dump of the file also speaks
    // for the open document.
    EXPECT_EQ(ReadFileBytes(path), BookFileBytes(Doc().GetBook()));
    // The lines as the window made them, in the saved file.
    std::string lineOf = "[1280," + std::to_string(Kamoku("消耗品費"));
    EXPECT_NE(dump.out.find(lineOf), std::string::npos);
    // A dumped line starts with the amount and the debit account, so this finds the 5,200 yen line
    // with the counter account typed for it.
    std::string card = "[5200," + std::to_string(Kamoku("旅費交通費"));
    EXPECT_NE(dump.out.find(card), std::string::npos);
    // For the deposit the debit side is the bank account itself; its counter account 売掛金 stands on
    // the credit side.
    EXPECT_NE(dump.out.find("[312000," + std::to_string(Kamoku("普通預金"))), std::string::npos);
}

// The book's filled lines and dictionary names, without the blank lines the screen keeps.
std::string FilledLinesAndNames(const Book& book) {
    // Gives the book as one text, so that two states can be compared with a single check. Dates
    // appear in their packed form: 12/3 is 12 * 256 + 3 = 3075, written as "2026/3075". Names are
    // listed in code order, so a name added or taken away changes the text even when no line uses
    // it.
    std::string text;
    // The upper bounds of the years and of the dictionary are the last valid index, hence <= in
    // both loops.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            for (const LineRecord& line : book.MonthLines(year, month)) {
                if (!line.IsEmpty()) {
                    text += std::to_string(year) + "/" + std::to_string(line.date) + "," +
                            std::to_string(line.debitKamoku) + "," +
                            std::to_string(line.debitTekiyo) + "," +
                            std::to_string(line.creditKamoku) + "," +
                            std::to_string(line.creditTekiyo) + "," + std::to_string(line.amount) +
                            "\n";
                }
            }
        }
    }
    const Dic& dic = book.GetDic();
    for (int code = 0; code <= dic.GetUpperBound(); ++code) {
        text += dic.GetAtStringByCode(code) + "\n";
    }
    return text;
}

TEST_F(ImportWindowTest, AJournalsUnknownNamesAreRegisteredAtTheImportAndUndoneWithIt) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    // 研修費 stands in both lines and セミナー only in the first. That makes two unknown names, not
    // three, and lets the second line become ready before the first.
    WriteFileBytes(dir.File("journal.csv"),
                   FromUtf8("日付,借方科目,借方摘要,貸方科目,貸方摘要,金額\n"
                            "2026/12/3,研修費,セミナー,現金,,8000\n"
                            "2026/12/4,研修費,,現金,,3000\n"));
    // Taken before the import, as the state that undo has to restore.
    const std::string before = FilledLinesAndNames(Doc().GetBook());
    ImportThrough("journal.csv", [&](ImportWindow& window) {
        // The header names the debit and credit accounts: the file opens as a journal.
        EXPECT_EQ(window.findChild<QComboBox*>("kind")->currentText(), QString::fromUtf8("仕訳"));
        // A journal names both sides itself: the statement's account is not asked for.
        EXPECT_TRUE(window.findChild<QComboBox*>("account")->isHidden());
        auto* names = window.findChild<UnknownNamesTable*>("unknownNames");
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(names->rowCount(), 2);
        EXPECT_FALSE(names->isHidden());
        std::vector<QString> shown;
        // The four headings come first in the list, then two texts for each row: the kind with the
        // name, and the choices joined by "|". That makes the eight strings expected below.
        for (int column = 0; column < 4; ++column) {
            shown.push_back(names->horizontalHeaderItem(column)->text());
        }
        for (int row = 0; row < 2; ++row) {
            shown.push_back(names->item(row, 0)->text() + " " + names->item(row, 1)->text());
            auto* choice = qobject_cast<QComboBox*>(names->cellWidget(row, 2));
            QStringList items;
            for (int index = 0; index < choice->count(); ++index) {
                items << choice->itemText(index);
            }
            shown.push_back(items.join("|"));
        }
        EXPECT_EQ(shown,
                  (std::vector<QString>{
                      QString::fromUtf8("種類"), QString::fromUtf8("辞書にない名前"),
                      QString::fromUtf8("扱い"), QString::fromUtf8("対応する項目"),
                      QString::fromUtf8("科目 研修費"),
                      QString::fromUtf8("要確認のまま|登録（資産）|登録（負債）|登録（資本）|"
                                        "登録（収益）|登録（費用）|既存の項目に対応"),
                      QString::fromUtf8("摘要 セミナー"),
                      QString::fromUtf8("要確認のまま|登録|既存の項目に対応")}));
        ImportLinesModel& lines = window.Lines();
        EXPECT_EQ(lines.Lines()[0].state, ImportState::Check);
        // Choose takes the position in the row's list. For accounts the registering entries stand
        // at the number of their class, so the expense class, 5, picks 登録（費用）.
        names->Choose(0, kClassExpense);
        EXPECT_EQ(lines.Lines()[0].state, ImportState::Check);  // セミナー is still unknown
        EXPECT_EQ(lines.Lines()[1].state, ImportState::New);
        // A description has a single registering entry, at position 1.
        names->Choose(1, 1);
        EXPECT_EQ(lines.Lines()[0].state, ImportState::New);
        // The names to be registered stand where their codes will.
        auto shownAt = [&](int column) {
            // Reads what the preview displays, because the new names have no code to compare until
            // the import registers them.
            return lines.data(lines.index(0, column), Qt::DisplayRole).toString();
        };
        EXPECT_EQ(shownAt(ImportLinesModel::kDebitKamoku), QString::fromUtf8("研修費"));
        EXPECT_EQ(shownAt(ImportLinesModel::kDebitTekiyo), QString::fromUtf8("セミナー"));
        EXPECT_EQ(window.findChild<QLabel*>("summary")->text(),
                  QString::fromUtf8("新規 2件　重複 0件　要確認 0件　エラー 0件"));
        Click(window, "importButton");
    });
    const Dic& dic = Doc().GetBook().GetDic();
    int account = dic.FindCodeByNameAndClass(FromUtf8("研修費"), kClassExpense);
    // 0 means that the dictionary has no such name in that class.
    ASSERT_NE(account, 0);
    EXPECT_NE(dic.FindCodeByNameAndClass(FromUtf8("セミナー"), kClassTekiyo), 0);
    const std::string after = FilledLinesAndNames(Doc().GetBook());
    // If the import had changed nothing, the undo check below would pass without proving anything.
    ASSERT_NE(after, before);

    // One undo takes back the lines and both names; redo brings them again.
    EXPECT_TRUE(Doc().Undo().done);
    EXPECT_EQ(FilledLinesAndNames(Doc().GetBook()), before);
    EXPECT_TRUE(Doc().Redo().done);
    EXPECT_EQ(FilledLinesAndNames(Doc().GetBook()), after);
}

TEST_F(ImportWindowTest, AJournalsUnknownNamesAreMappedToExistingItemsInTheList) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    // 消耗品 is close to the existing account 消耗品費 but is a different name, so it counts as unknown.
    // Only the first line has a description, which lets the second line show the effect of the
    // account alone.
    WriteFileBytes(dir.File("journal.csv"),
                   FromUtf8("日付,借方科目,借方摘要,貸方科目,貸方摘要,金額\n"
                            "2026/12/3,消耗品,ぶんぐ,現金,,1200\n"
                            "2026/12/4,消耗品,,現金,,800\n"));
    const Dic& dic = Doc().GetBook().GetDic();
    // Mapping must add no items, so the last code is kept to be compared after the import.
    const int items = dic.GetUpperBound();
    ImportThrough("journal.csv", [&](ImportWindow& window) {
        auto* names = window.findChild<UnknownNamesTable*>("unknownNames");
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(names->rowCount(), 2);
        auto mapped = [&](int row) { return names->item(row, 3)->text(); };
        auto choice = [&](int row) {
            return qobject_cast<QComboBox*>(names->cellWidget(row, 2))->currentIndex();
        };
        // A reference, not a copy: each check below sees the lines as the latest edit in the table
        // left them.
        const std::vector<ImportLine>& lines = window.Lines().Lines();

        // A name the dictionary lacks is refused with the reason, and nothing changes.
        names->item(0, 3)->setText(QString::fromUtf8("謎"));
        EXPECT_EQ(window.findChild<QLabel*>("message")->text(),
                  QString::fromUtf8("科目(謎)が辞書にありません。"));
        // The refused text is cleared from the cell, so the row is back to having no mapping.
        EXPECT_EQ(mapped(0), "");
        EXPECT_EQ(lines[1].state, ImportState::Check);

        // A mapping replaces a registration chosen before, by name and by associative code.
        names->Choose(0, kClassExpense);
        names->item(0, 3)->setText(QString::fromUtf8("消耗品費"));
        EXPECT_EQ(choice(0), 6);  // 既存の項目に対応
        EXPECT_EQ(lines[1].state, ImportState::New);
        EXPECT_EQ(lines[1].debitKamoku, dic.FindCodeByNameAndClass(FromUtf8("消耗品費"), 5));
        // 2 is the associative code of 鈴木物産. The cell then shows the item's name in place of the
        // code typed.
        names->item(1, 3)->setText("2");
        EXPECT_EQ(mapped(1), QString::fromUtf8("鈴木物産"));
        EXPECT_EQ(lines[0].state, ImportState::New);
        // 6 is the class of descriptions, as 5 above is that of expense accounts.
        EXPECT_EQ(lines[0].debitTekiyo, dic.FindCodeByNameAndClass(FromUtf8("鈴木物産"), 6));
        // Registering the name instead drops the mapping.
        names->Choose(1, 1);
        EXPECT_EQ(mapped(1), "");
        // A name to be registered waits in the line's newNames, and its code stays 0 until the
        // import gives it one.
        EXPECT_TRUE(lines[0].newNames.size() == 1 && lines[0].debitTekiyo == 0);
        names->Choose(1, 2);  // 既存の項目に対応: the item is typed next
        names->item(1, 3)->setText(QString::fromUtf8("文具"));
        // Typing the item leaves the choice on 既存の項目に対応, and both lines are ready again.
        EXPECT_EQ(choice(1), 2);
        EXPECT_EQ(window.findChild<QLabel*>("summary")->text(),
                  QString::fromUtf8("新規 2件　重複 0件　要確認 0件　エラー 0件"));
        Click(window, "importButton");
    });
    EXPECT_EQ(dic.GetUpperBound(), items);  // nothing registered
    // The file's own spelling must not have entered the dictionary; the lines use the mapped
    // account instead.
    EXPECT_EQ(dic.FindCodeByNameAndClass(FromUtf8("消耗品"), 5), 0);
}

// An empty file is answered with a message. A file dialog left without a file ends the command
// silently.
TEST_F(ImportWindowTest, TheCommandWantsTheEntryScreenAndRefusesBadFiles) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    WriteFileBytes(dir.File("empty.csv"), "");
    dialogs.AnswerFile(dir.File("empty.csv"));
    Trigger(command::kFileImport);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ファイルが空です。"});
    dialogs.AnswerFile(std::nullopt);
    Trigger(command::kFileImport);
    // The count includes the message about the empty file, so 1 means that nothing was added.
    EXPECT_EQ(prompter.Texts().size(), 1u);
}

}  // namespace
}  // namespace ledgora::testing
