// ファイル → バックアップから開く… in the real window: the list of a file's backups and the
// chosen one opened untitled, never over the original.
#include <QAction>
#include <filesystem>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app_fixture.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"

namespace ledgora::testing {
namespace {

using BackupOpenTest = AppFixture;

std::vector<std::string> RowTexts(const std::vector<std::string>& row) {
    std::vector<std::string> texts;
    for (const std::string& cell : row) {
        texts.push_back(ToUtf8(cell));
    }
    return texts;
}

// Every journal line that is not blank, as year, month and the line's fields.
std::vector<std::string> FilledLines(const Book& book) {
    std::vector<std::string> lines;
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            for (const LineRecord& line : book.MonthLines(year, month)) {
                if (!line.IsEmpty()) {
                    lines.push_back(
                        std::to_string(year) + "/" + std::to_string(month) + " " +
                        std::to_string(line.date) + " " + std::to_string(line.debitKamoku) + " " +
                        std::to_string(line.debitTekiyo) + " " + std::to_string(line.creditKamoku) +
                        " " + std::to_string(line.creditTekiyo) + " " +
                        std::to_string(line.amount));
                }
            }
        }
    }
    return lines;
}

// Removes the first journal line that is not blank, as a user's deletion would.
void RemoveFirstFilledLine(CLedgoraDoc& doc) {
    Book& book = doc.GetBook();
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            for (int line = 0; line <= book.GetLineUpperBound(year, month); ++line) {
                if (!book.IsLineEmpty(year, month, line)) {
                    EditStep step(doc, "行削除"_j);
                    book.RemoveLineAt(year, month, line);
                    doc.UpdateFromBook(true);
                    return;
                }
            }
        }
    }
    FAIL() << "the book has no lines";
}

TEST_F(BackupOpenTest, OpensTheOlderBackupAsANewUntitledBook) {
    std::string book = SampleCopy("sole-proprietor.ldg");
    std::string original = ReadFileBytes(book);
    std::vector<std::string> originalLines = FilledLines(*ReadBookFile(book).book);
    ASSERT_TRUE(Start({QString::fromStdString(book)}));
    CLedgoraDoc& doc = Frame().Frames().at(0)->Doc();

    RemoveFirstFilledLine(doc);
    Trigger(command::kFileSave);
    std::string afterFirstSave = ReadFileBytes(book);
    RemoveFirstFilledLine(doc);
    Trigger(command::kFileSave);
    std::string current = ReadFileBytes(book);
    ASSERT_NE(afterFirstSave, original);
    ASSERT_NE(current, afterFirstSave);

    dialogs.AnswerRow(1);
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().Action(command::kFileOpenBackup)->isEnabled());
    Trigger(command::kFileOpenBackup);

    const ListChoiceRequest& request = dialogs.rowRequests.at(0);
    EXPECT_EQ(ToUtf8(request.title), "バックアップから開く");
    EXPECT_EQ(ToUtf8(request.prompt),
              "「sole-proprietor.ldg」のバックアップです（新しい順）。"
              "選んだものを新しい無題の帳簿として開きます。");
    EXPECT_EQ(RowTexts(request.headings), (std::vector<std::string>{"保存日時", "サイズ", "行数"}));
    ASSERT_EQ(request.rows.size(), 2u);
    // Newest first: the file after the first save, then the file as it was opened.
    std::vector<std::string> newer = RowTexts(request.rows[0]);
    std::vector<std::string> older = RowTexts(request.rows[1]);
    EXPECT_EQ(newer[1], std::to_string(afterFirstSave.size()) + " バイト");
    EXPECT_EQ(older[1], std::to_string(original.size()) + " バイト");
    EXPECT_EQ(std::stoi(older[2]), std::stoi(newer[2]) + 1);
    EXPECT_TRUE(older[2].ends_with(" 行"));
    EXPECT_GE(newer[0], older[0]);
    EXPECT_EQ(newer[0].size(), std::string("2027/01/02 15:30:12").size());

    ASSERT_EQ(Frame().Frames().size(), 2u);
    CLedgoraDoc& restored = Frame().Frames().at(1)->Doc();
    EXPECT_EQ(ToUtf8(restored.GetTitle()), "Ledgor1");
    EXPECT_TRUE(restored.GetPathName().empty());
    EXPECT_TRUE(restored.IsModified());
    // The window may give the month it shows a blank first line; the journal is the original's.
    EXPECT_EQ(FilledLines(restored.GetBook()), originalLines);
    EXPECT_EQ(ReadFileBytes(book), current);
    EXPECT_TRUE(prompter.shown().empty());

    // An untitled book has no file and so no backups.
    Frame().UpdateCommandStates();
    EXPECT_FALSE(Frame().Action(command::kFileOpenBackup)->isEnabled());
}

TEST_F(BackupOpenTest, AFileNeverSavedSaysItHasNoBackups) {
    std::string book = SampleCopy("sole-proprietor.ldg");
    ASSERT_TRUE(Start({QString::fromStdString(book)}));
    Trigger(command::kFileOpenBackup);
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{"「sole-proprietor.ldg」のバックアップはありません。"}));
    EXPECT_TRUE(dialogs.rowRequests.empty());
    EXPECT_EQ(Frame().Frames().size(), 1u);
}

}  // namespace
}  // namespace ledgora::testing
