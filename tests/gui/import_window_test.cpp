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

const char* const kBank =
    "\"ご利用明細\"\r\n"
    "\"年月日\",\"お取引内容\",\"お引出し\",\"お預入れ\",\"差引残高\"\r\n"
    "\"2026/12/01\",\"カード　セブンイレブン\",\"1,280\",\"\",\"1,234,720\"\r\n"
    "\"2026/12/02\",\"振込　ヤマダショウテン\",\"\",\"312,000\",\"1,546,720\"\r\n"
    "\"合計\",\"\",\"1,280\",\"312,000\",\"\"\r\n";

const char* const kCardHeader = "ご利用日,ご利用店名,ご利用金額,支払区分\n";

class ImportWindowTest : public AppFixture {
protected:
    void OpenSample() {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        window_.widget = &Frame().Frames()[0]->View();
        window_.Settle();
    }
    CLedgoraDoc& Doc() { return window_.widget->Doc(); }
    int Kamoku(const char* name) {
        return ImportNames(Doc().GetBook().GetDic()).Kamoku(FromUtf8(name));
    }

    // Types a counter account into every line to be checked: the first one gets first.
    static void Assign(ImportLinesModel& model, const char* first, const char* others) {
        bool firstDone = false;
        for (int row = 0; row < model.rowCount(); ++row) {
            const ImportLine& line = model.Lines()[static_cast<std::size_t>(row)];
            if (line.state != ImportState::Check) {
                continue;
            }
            int column = line.counterOnDebit ? ImportLinesModel::kDebitKamoku
                                             : ImportLinesModel::kCreditKamoku;
            EXPECT_TRUE(model.setData(model.index(row, column),
                                      QString::fromUtf8(firstDone ? others : first), Qt::EditRole));
            firstDone = true;
        }
    }

    static void Click(QDialog& dialog, const char* button) {
        dialog.findChild<QPushButton*>(button)->click();
    }

    // Imports the file through the menu command, running the steps in the window first.
    void ImportThrough(const std::string& file, std::function<void(ImportWindow&)> steps) {
        dialogs.AnswerFile(dir.File(file));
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

    BookWindow window_;
};

TEST_F(ImportWindowTest, BankAndCardStatementsWithASavedFormatTheSecondTime) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    WriteFileBytes(dir.File("bank.csv"), FromUtf8(kBank));
    WriteFileBytes(dir.File("card-11.csv"),
                   "\xEF\xBB\xBF" + std::string(kCardHeader) +
                       "2026/11/20,書店,\"¥1,500\",1回\n2026/11/03,ドコモ,\"6,200\",1回\n");
    WriteFileBytes(dir.File("card-12.csv"),
                   "\xEF\xBB\xBF" + std::string(kCardHeader) +
                       "2026/12/05,ENEOS,\"5,200\",1回\n2026/11/20,書店,\"¥1,500\",1回\n");
    std::size_t before = Doc().GetBook().MonthLines(2026, 12).size();

    ImportThrough("bank.csv", [&](ImportWindow& window) {
        ImportLinesModel& lines = window.Lines();
        ASSERT_EQ(lines.rowCount(), 2);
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
        window.findChild<QComboBox*>("account")->setCurrentText(QString::fromUtf8("未払金"));
        ImportLinesModel& lines = window.Lines();
        ASSERT_EQ(lines.rowCount(), 2);
        EXPECT_EQ(lines.Lines()[0].creditKamoku, Kamoku("未払金"));  // the oldest row first
        Assign(lines, "消耗品費", "消耗品費");
        // One counter account changed in the preview, by its associative code or name.
        EXPECT_TRUE(lines.setData(lines.index(1, ImportLinesModel::kDebitKamoku),
                                  QString::fromUtf8("通信費"), Qt::EditRole));
        EXPECT_EQ(lines.Lines()[1].debitKamoku, Kamoku("通信費"));
        window.findChild<QLineEdit*>("formatName")->setText(QString::fromUtf8("カード"));
        Click(window, "saveFormat");
        Click(window, "importButton");
    });

    ImportThrough("card-12.csv", [&](ImportWindow& window) {
        EXPECT_EQ(window.findChild<QComboBox*>("savedFormat")->currentText(),
                  QString::fromUtf8("カード"));
        EXPECT_EQ(window.findChild<QComboBox*>("account")->currentText(),
                  QString::fromUtf8("未払金"));
        ImportLinesModel& lines = window.Lines();
        ASSERT_EQ(lines.rowCount(), 2);
        // The first card statement brought 書店 already: its row is a duplicate.
        EXPECT_EQ(lines.Lines()[0].state, ImportState::Duplicate);
        EXPECT_EQ(lines.Lines()[1].state, ImportState::Check);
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
    EXPECT_EQ(ReadFileBytes(path), BookFileBytes(Doc().GetBook()));
    // The lines as the window made them, in the saved file.
    std::string lineOf = "[1280," + std::to_string(Kamoku("消耗品費"));
    EXPECT_NE(dump.out.find(lineOf), std::string::npos);
    std::string card = "[5200," + std::to_string(Kamoku("旅費交通費"));
    EXPECT_NE(dump.out.find(card), std::string::npos);
    EXPECT_NE(dump.out.find("[312000," + std::to_string(Kamoku("普通預金"))), std::string::npos);
}

TEST_F(ImportWindowTest, TheCommandWantsTheEntryScreenAndRefusesBadFiles) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    WriteFileBytes(dir.File("empty.csv"), "");
    dialogs.AnswerFile(dir.File("empty.csv"));
    Trigger(command::kFileImport);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ファイルが空です。"});
    dialogs.AnswerFile(std::nullopt);
    Trigger(command::kFileImport);
    EXPECT_EQ(prompter.Texts().size(), 1u);
}

}  // namespace
}  // namespace ledgora::testing
