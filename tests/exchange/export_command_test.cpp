// An export from the menu to the file: the save dialog, the folder question, the file and
// what a CSV reader makes of it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "exchange/export_command.h"
#include "store/ledgora_doc.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using Texts = std::vector<std::string>;

// The fields of one CSV record as spreadsheets read it: quoted fields may hold commas, and a
// doubled quote inside them is one quote.
Texts ReadCsvRecord(const std::string& record) {
    // One empty field stands ready from the start, so fields.back() is valid at the first
    // character and an empty record gives one empty field. The scan goes byte by byte, which suits
    // code page 932: a second byte there is 0x40 or above, so it is never taken for a quote (0x22)
    // or a comma (0x2C).
    Texts fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        char c = record[i];
        // This test has to come before the plain quote below; otherwise a doubled quote would
        // close and reopen the field and its quote would be lost. In "ソ""" the first quote opens,
        // the next two give one quote, and the last closes.
        if (quoted && c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A document with two lines in 2004/3, one of them with names holding a quote and a comma.
class ExportCommand : public ::testing::Test {
protected:
    ExportCommand() {
        testing::BookBuilder builder(doc_.GetBook());
        builder.Kamoku("現金", kClassAsset);
        // In code page 932 the second byte of both 表 and ソ is 0x5C, the backslash, so here that
        // byte stands right before the quote. Quoting that took a backslash for an escape would
        // spoil this name.
        builder.Kamoku("表示,ソ\"", kClassExpense);
        builder.Tekiyo("\"特\",別");
        // The third line has a date and nothing else; the export leaves it out, so two records are
        // expected from three lines.
        builder.Lines(2004, 3,
                      {{"3/15", "表示,ソ\"", "\"特\",別", 1200, "現金", ""},
                       {"3/16", "現金", "", 800, "現金", ""},
                       {"3/16"}});
    }

    // Runs the export for March 2004 in journal form. A test queues the dialog's and the
    // prompter's answers first; true stands for a file written, false for a cancel, a refusal or a
    // failed creation.
    bool Export(ExportKind kind = ExportKind::Month) {
        return RunTextExport(doc_, {kind, 2004, 3, ExportForm::Siwaketyo}, dialogs_, prompter_);
    }
    // Reads the setting anew at each call, in the book's own code page, so it goes through ToUtf8
    // before it is compared with a path.
    std::string Folder() const {
        return BookSettings(doc_.GetBook().GetDic()).Text(TextSetting::ExportFolder);
    }
    std::string Question(const std::string& folder) const {
        return "次からはこのフォルダ(" + folder + ")へエクスポートしますか？";
    }

    testing::TempDir dir_;
    CLedgoraDoc doc_;
    testing::ScriptedDialogs dialogs_;
    testing::RecordingPrompter prompter_;
};

TEST_F(ExportCommand, TheSaveDialogProposesTheNameInTheRememberedFolder) {
    // No path stands for a cancelled dialog. Both exports are cancelled, so only the requests they
    // left behind are compared.
    dialogs_.AnswerFile(std::nullopt);
    EXPECT_FALSE(Export(ExportKind::Year));
    SetTextSetting(doc_.GetBook().GetDic(), TextSetting::ExportFolder, "/書類/"_j);
    dialogs_.AnswerFile(std::nullopt);
    EXPECT_FALSE(Export());
    ASSERT_EQ(dialogs_.fileRequests.size(), 2u);
    for (const auto& asked : dialogs_.fileRequests) {
        const FileDialogRequest& request = asked.request;
        EXPECT_EQ(asked.kind, "save");
        EXPECT_EQ(request.filterLabel, "Csv Files (*.csv)");
        EXPECT_EQ(request.moreFilters, (Texts{"Text Files (*.txt)", "All Files (*.*)"}));
        EXPECT_EQ(request.defaultSuffix, "csv");
    }
    // The year's name ends in the settlement month, which is December as none was set here, and
    // not in the shown month 3.
    EXPECT_EQ(dialogs_.fileRequests[0].request.proposedName, "仕訳帳Y200412");
    EXPECT_EQ(dialogs_.fileRequests[0].request.folder, "");
    EXPECT_EQ(dialogs_.fileRequests[1].request.proposedName, "仕訳帳M200403");
    // The setting was stored in code page 932, but the dialog is handed UTF-8.
    EXPECT_EQ(dialogs_.fileRequests[1].request.folder, "/書類/");
    // Cancel writes nothing and asks nothing.
    EXPECT_TRUE(prompter_.Texts().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

// A named pipe or a device would hold the window until someone read it, so the window writes
// only to a regular file; a book with an amount no book can hold exports nothing.
TEST_F(ExportCommand, RefusesATargetThatIsNoFileAndAmountsNoBookHolds) {
    std::string pipe = dir_.File("pipe.csv");
    // The target must exist as a pipe before the export; a path that does not exist yet is an
    // ordinary new file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    dialogs_.AnswerFile(pipe);
    EXPECT_FALSE(Export());
    // The refusal is the only text, so no folder question follows it.
    EXPECT_EQ(prompter_.Texts(), Texts{pipe + " はファイルではないため、エクスポートできません。"});

    const std::string refused = "仕訳帳に１５桁を超える金額があります。エクスポートを中止します。";
    // NaN is in the list because each ordered comparison with it is false: a check asking only
    // whether the amount is above the limit would let it through. The others are too large in
    // either direction or have no digits at all.
    for (double amount : {std::nan(""), 1e308, -1e16, std::numeric_limits<double>::infinity()}) {
        doc_.GetBook().SetAmountAt(2004, 3, 1, amount);
        // A prompter for each amount keeps its message apart from those before it, such as the
        // pipe's.
        testing::RecordingPrompter prompter;
        EXPECT_FALSE(RunTextExport(doc_, {ExportKind::All, 2004, 3, ExportForm::Suitotyo}, dialogs_,
                                   prompter))
            << amount;
        EXPECT_EQ(prompter.Texts(), Texts{refused}) << amount;
    }
    // The largest amount of 15 digits still passes, which fixes the limit from the other side. A
    // double holds it exactly, being below 2^53.
    doc_.GetBook().SetAmountAt(2004, 3, 1, 999999999999999.0);
    dialogs_.AnswerFile(dir_.File("out.csv"));
    prompter_.AnswerNo();
    EXPECT_TRUE(Export());
}

TEST_F(ExportCommand, ANewFolderIsOfferedAndRememberedOnYes) {
    // An empty name gives the folder with its closing separator, the form in which it is stored
    // and shown in the question.
    std::string folder = dir_.File("");
    dialogs_.AnswerFile(dir_.File("out.csv"));
    prompter_.AnswerNo();
    EXPECT_TRUE(Export());
    EXPECT_EQ(Folder(), "");
    // Neither writing the file nor answering No changes the document; only a Yes, which stores the
    // folder, does.
    EXPECT_FALSE(doc_.IsModified());

    // A No is not remembered, so the same folder is offered again.
    dialogs_.AnswerFile(dir_.File("out.csv"));
    prompter_.AnswerYes();
    EXPECT_TRUE(Export());
    EXPECT_EQ(ToUtf8(Folder()), folder);
    EXPECT_TRUE(doc_.IsModified());

    // The same folder again asks nothing.
    dialogs_.AnswerFile(dir_.File("again.csv"));
    EXPECT_TRUE(Export());
    EXPECT_EQ(dialogs_.fileRequests.back().request.folder, folder);
    // Three exports but two questions: the third finds its folder already stored.
    EXPECT_EQ(prompter_.Texts(), (Texts{Question(folder), Question(folder)}));
    EXPECT_TRUE(prompter_.AllAnswered());
    EXPECT_EQ(testing::ReadFileBytes(dir_.File("again.csv")),
              testing::ReadFileBytes(dir_.File("out.csv")));
}

TEST_F(ExportCommand, AFileThatCannotBeCreatedAsksNoFolderQuestion) {
    // The folder "missing" does not exist, so the file cannot be created. The error takes the
    // place of the question, and the setting stays as it was.
    dialogs_.AnswerFile(dir_.File("missing/out.csv"));
    EXPECT_FALSE(Export());
    EXPECT_EQ(prompter_.Texts(), Texts{"File Open Error"});
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(ExportCommand, ACsvReaderGetsSixFieldsFromNamesWithQuotesAndCommas) {
    dialogs_.AnswerFile(dir_.File("out.csv"));
    prompter_.AnswerNo();
    ASSERT_TRUE(Export());
    std::string bytes = testing::ReadFileBytes(dir_.File("out.csv"));
    std::vector<Texts> records;
    // Each record ends in a line feed, the last one too, so pos lands on bytes.size() and the loop
    // ends.
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find('\n', pos);
        Texts fields;
        // The record is split while still in code page 932, and each field is converted
        // afterwards.
        for (const std::string& field : ReadCsvRecord(bytes.substr(pos, end - pos))) {
            fields.push_back(ToUtf8(field));
        }
        records.push_back(fields);
        pos = end + 1;
    }
    EXPECT_EQ(records, (std::vector<Texts>{
                           {"2004/3/15", "1200", "表示,ソ\"", "\"特\",別", "現金", "1200"},
                           {"2004/3/16", "800", "現金", "", "現金", "800"},
                       }));
}

// The result runs through the last separator. Keeping it tells a file in the root, "/", from a
// name without a folder, "".
TEST(ExportFolder, TheFolderPartKeepsItsSeparator) {
    EXPECT_EQ(ExportFolderOf("/home/書類/out.csv"), "/home/書類/");
    EXPECT_EQ(ExportFolderOf("/out.csv"), "/");
    EXPECT_EQ(ExportFolderOf("out.csv"), "");
}

}  // namespace
}  // namespace ledgora
