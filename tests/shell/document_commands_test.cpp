// New, open, save, save as and the save question, over recorded messages and dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/command_line.h"
#include "shell/document_commands.h"
#include "shell/document_list.h"
#include "shell/recent_file_list.h"
#include "shell/untitled_namer.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/memory_services.h"
#include "support/recording_prompter.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::RecordingPrompter;
using testing::ScriptedDialogs;
using testing::TempDir;

// The member order matters: the recent list is built on the store, and the commands hold on to the
// prompter, dialogs, list and namer, so each is declared after what it uses and is destroyed
// before it. Tests queue answers in the prompter and dialogs before running a command, then read
// back what was shown and asked.
class DocumentCommandsTest : public ::testing::Test {
protected:
    testing::MemorySettingsStore store;
    RecentFileList recent{store};
    UntitledNamer namer;
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    DocumentCommands commands{prompter, dialogs, recent, namer};
    TempDir dir;
};

// Both documents stay open and come from the same namer, so the second gets the next number. A new
// document has a title but no path, which is what makes the first save ask for a name.
TEST_F(DocumentCommandsTest, NewDocumentsAreNumberedAndNotModified) {
    auto first = commands.New();
    auto second = commands.New();
    EXPECT_EQ(ToUtf8(first->GetTitle()), "Ledgor1");
    EXPECT_EQ(ToUtf8(second->GetTitle()), "Ledgor2");
    EXPECT_FALSE(first->IsModified());
    EXPECT_TRUE(first->GetPathName().empty());
}

TEST_F(DocumentCommandsTest, SavingAnUntitledDocumentAsksForANameAndAddsTheExtension) {
    auto doc = commands.New();
    doc->SetModifiedFlag(true);
    // The answer has to be queued before the save that opens the dialog. It lacks an extension, so
    // book becomes book.LDG, and that name then appears as path, title and recent entry.
    dialogs.AnswerFile(dir.File("book"));
    ASSERT_TRUE(commands.Save(*doc));

    // Stops the test if no dialog was opened, since the first request is read next.
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests[0].request;
    EXPECT_EQ(dialogs.fileRequests[0].kind, "save");
    EXPECT_EQ(ToUtf8(request.title), "名前を付けて保存");
    EXPECT_EQ(request.proposedName, "Ledgor1.LDG");
    EXPECT_EQ(ToUtf8(request.filterLabel), "Ledgor Files (*.ldg)");

    EXPECT_EQ(doc->GetPathName(), dir.File("book.LDG"));
    EXPECT_EQ(ToUtf8(doc->GetTitle()), "book.LDG");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(testing::ReadFileBytes(dir.File("book.LDG")), BookFileBytes(doc->GetBook()));
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{dir.File("book.LDG")});

    // A titled document saves to its file without a dialog; a typed extension stays.
    ASSERT_TRUE(commands.Save(*doc));
    dialogs.AnswerFile(dir.File("copy.ldg"));
    ASSERT_TRUE(commands.SaveAs(*doc));
    // Once the document has a file, the dialog proposes its full path, where an untitled one
    // proposed its title plus the extension.
    EXPECT_EQ(dialogs.fileRequests.back().request.proposedName, dir.File("book.LDG"));
    EXPECT_EQ(doc->GetPathName(), dir.File("copy.ldg"));
    // The newest path comes first in the list.
    EXPECT_EQ(recent.Paths().front(), dir.File("copy.ldg"));
}

// Closing is allowed unless the user cancels, and the file is written for Yes alone. An unmodified
// document may close with no question at all.
TEST_F(DocumentCommandsTest, SaveQuestionAnswers) {
    struct Case {
        const char* name;
        std::optional<SaveAnswer> answer;  // nothing: the document is not modified
        bool mayClose;
        bool saved;
    } cases[] = {
        {"unmodified", std::nullopt, true, false},
        {"yes", SaveAnswer::Yes, true, true},
        {"no", SaveAnswer::No, true, false},
        {"cancel", SaveAnswer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        // Each case has its own prompter, so the texts compared below are those of this case and
        // no answer is left over from the one before.
        RecordingPrompter asked;
        DocumentCommands local(asked, dialogs, recent, namer);
        CLedgoraDoc doc;
        doc.SetTitle("帳簿"_j);
        std::string path = dir.File(std::string(c.name) + ".ldg");
        // Saving once gives the document a path, so that Yes needs no dialog. The file is then
        // deleted, and whether it exists at the end tells if the answer saved it again.
        ASSERT_TRUE(doc.OnSaveDocument(path, asked));
        std::filesystem::remove(path);
        // Set after the first save, so that saving cannot change the flag the case asks for.
        doc.SetModifiedFlag(c.answer.has_value());
        if (c.answer) {
            asked.AnswerSave(*c.answer);
        }
        EXPECT_EQ(local.SaveModified(doc), c.mayClose) << c.name;
        std::vector<std::string> expected;
        if (c.answer) {
            // The question names the file, such as yes.ldg, and not the title 帳簿 given before the
            // save.
            expected.push_back(std::string(c.name) + ".ldg への変更を保存しますか?");
        }
        EXPECT_EQ(asked.Texts(), expected) << c.name;
        EXPECT_EQ(std::filesystem::exists(path), c.saved) << c.name;
    }
}

// Yes leads to the file dialog because there is no path yet. Cancelling that dialog counts as not
// saved, so the document must not be closed and its changes are still pending.
TEST_F(DocumentCommandsTest, UntitledDocumentIsNamedByItsTitleAndCancelledSaveAsKeepsItOpen) {
    auto doc = commands.New();
    doc->SetModifiedFlag(true);
    prompter.AnswerSave(SaveAnswer::Yes);
    // An empty answer stands for the user cancelling the dialog.
    dialogs.AnswerFile(std::nullopt);
    EXPECT_FALSE(commands.SaveModified(*doc));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Ledgor1 への変更を保存しますか?"});
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentCommandsTest, FailedSaveShowsTheMessageAndLeavesTheDocumentModified) {
    auto doc = commands.New();
    doc->SetModifiedFlag(true);
    // The directory none was not created, so the write fails although the dialog was answered.
    dialogs.AnswerFile(dir.File("none/book.ldg"));
    EXPECT_FALSE(commands.SaveAs(*doc));
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。\n" +
                                       dir.File("none/book.ldg") + " が見つかりませんでした。"});
    EXPECT_TRUE(doc->IsModified());
    // The new path is not taken over before the write succeeds. Otherwise the next plain save
    // would go to a file that was never made.
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_TRUE(recent.Paths().empty());
}

TEST_F(DocumentCommandsTest, OpeningJoinsTheRecentListAndAMissingFileLeavesIt) {
    std::string path = dir.File("kept.ldg");
    // The bytes of an empty document serve as a valid file. The temporary document lives until the
    // end of this statement, long enough for its book to be read.
    testing::WriteFileBytes(path, BookFileBytes(CLedgoraDoc().GetBook()));
    ASSERT_NE(commands.Open(path), nullptr);
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{path});

    std::filesystem::remove(path);
    // The path was in the list from the first opening. A file that is gone is reported and its
    // entry dropped, so the list does not keep offering it.
    EXPECT_EQ(commands.Open(path), nullptr);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{path + " が見つかりませんでした。"});
    EXPECT_TRUE(recent.Paths().empty());
}

// The counterpart to the missing file: this one exists but cannot be read as a book, and its entry
// is kept.
TEST_F(DocumentCommandsTest, AFileThatFailsToReadStaysInTheRecentList) {
    std::string path = dir.File("bad.ldg");
    testing::WriteFileBytes(path, "not a book");
    // Added by hand, since the opening below fails and the test is about an entry that is already
    // there.
    recent.Add(path);
    EXPECT_EQ(commands.Open(path), nullptr);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"予期しないﾌｧｲﾙ形式です。"});
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{path});
}

// Cancelling yields no path. The request is recorded all the same, so its title and filter can be
// checked without opening a file.
TEST_F(DocumentCommandsTest, OpenDialogOffersTheDocumentType) {
    dialogs.AnswerFile(std::nullopt);
    EXPECT_FALSE(commands.AskOpenPath().has_value());
    const FileDialogRequest& request = dialogs.fileRequests.at(0).request;
    EXPECT_EQ(ToUtf8(request.title), "開く");
    EXPECT_EQ(ToUtf8(request.filterLabel), "Ledgor Files (*.ldg)");
}

// An extension is added when the file name itself has none. The dot in /d.x/book belongs to the
// directory and does not count, and a different extension such as .txt is kept.
TEST(DocumentPaths, DefaultExtensionAndProposedNames) {
    struct Case {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/d/book", "/d/book.LDG"},
        {"/d/book.ldg", "/d/book.ldg"},
        {"/d/book.txt", "/d/book.txt"},
        {"/d.x/book", "/d.x/book.LDG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithDefaultExtension(c.typed), c.saved) << c.typed;
    }
    // Dot segments are resolved, so /d/./e/../book.ldg and /d/book.ldg are recognised as the same
    // document.
    EXPECT_EQ(NormalPath("/d/./e/../book.ldg"), "/d/book.ldg");
}

TEST(DocumentList, FindsOpenDocumentsByPathAndForgetsRemovedOnes) {
    DocumentList list;
    // The list takes ownership and returns a reference to the document, which the test uses to ask
    // for it later.
    CLedgoraDoc& untitled = list.Add(std::make_unique<CLedgoraDoc>());
    TempDir dir;
    RecordingPrompter prompter;
    auto saved = std::make_unique<CLedgoraDoc>();
    ASSERT_TRUE(saved->OnSaveDocument(dir.File("a.ldg"), prompter));
    CLedgoraDoc& titled = list.Add(std::move(saved));
    EXPECT_EQ(list.FindByPath(dir.File("a.ldg")), &titled);
    // An untitled document has an empty path, yet searching for an empty path must not find it.
    EXPECT_EQ(list.FindByPath(""), nullptr);
    // The reference to the removed document is not used after this; the search by path shows that
    // it is gone.
    list.Remove(titled);
    EXPECT_EQ(list.FindByPath(dir.File("a.ldg")), nullptr);
    EXPECT_TRUE(list.Contains(untitled));
    EXPECT_EQ(list.Count(), 1u);
}

// Quotes are taken off at both ends, and blanks within the path stay. A pair of quotes with
// nothing between them counts as no file, like an empty argument list.
TEST(CommandLine, TheFirstArgumentWithoutSurroundingQuotes) {
    EXPECT_EQ(CommandLineFile({}), std::nullopt);
    EXPECT_EQ(CommandLineFile({"/a b/c.ldg"}), "/a b/c.ldg");
    EXPECT_EQ(CommandLineFile({"\"/a b/c.ldg\""}), "/a b/c.ldg");
    EXPECT_EQ(CommandLineFile({"\"\""}), std::nullopt);
}

// Years run from 1 to 9999 and months from 1 to 12. A leading zero is accepted in 03, but 011 is
// refused for its third digit. Signs, other separators, a missing part and trailing characters
// each make the whole text invalid, so no part of it is used.
TEST(CommandLine, TheMonthOptionReadsYearDashMonth) {
    struct Case {
        const char* text;
        std::optional<YearMonth> month;
    } cases[] = {
        {"2026-11", YearMonth{2026, 11}},
        {"1-1", YearMonth{1, 1}},
        {"9999-12", YearMonth{9999, 12}},
        {"2026-03", YearMonth{2026, 3}},
        {"2026-13", std::nullopt},
        {"0-5", std::nullopt},
        {"10000-1", std::nullopt},
        {"2026/11", std::nullopt},
        {"2026-", std::nullopt},
        {"-11", std::nullopt},
        {"2026-+1", std::nullopt},
        {"2026-11x", std::nullopt},
        {"", std::nullopt},
        {"2026-011", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseMonthOption(c.text), c.month) << c.text;
    }
}

}  // namespace
}  // namespace ledgora
