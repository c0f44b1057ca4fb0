// A program killed with unsaved changes leaves a recovery copy that the next start offers and
// restores as the unsaved book, under the original path.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/prompter.h"
#include "shell/safety_guard.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Keeps every text and answers the first button of every choice.
class FirstChoicePrompter : public Prompter {
public:
    void Notice(const std::string& text) override { texts.push_back(ToUtf8(text)); }
    bool AskYesNo(const std::string& text) override {
        texts.push_back(ToUtf8(text));
        return true;
    }
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::No; }
    int AskChoice(const std::string& text, const std::vector<std::string>&) override {
        texts.push_back(ToUtf8(text));
        return 0;
    }
    std::vector<std::string> texts;
};

// The child: opens the book, changes a line, writes its recovery copy as the idle timer does,
// keeps the unsaved bytes for the parent and is killed before it can close.
[[noreturn]] void WorkAndDie(const std::string& path, const std::string& expectedPath) {
    FirstChoicePrompter prompter;
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(path, prompter)) {
        std::_Exit(2);
    }
    AssignRecoveryCopy(doc);
    {
        EditStep step(doc, "記入"_j);
        doc.GetBook().SetAmountAt(2026, 4, 0, 4321);
        doc.SetModifiedFlag(true);
    }
    if (!doc.NeedsRecoveryCopy()) {
        std::_Exit(4);
    }
    bool said = false;
    WriteRecoveryIfChanged(doc, prompter, said);
    testing::WriteFileBytes(expectedPath, BookFileBytes(doc.GetBook()));
    ::kill(::getpid(), SIGKILL);
    std::_Exit(3);
}

TEST(RecoveryAfterKill, TheNextStartRestoresTheUnsavedBookUnderItsPath) {
    testing::TempDir dir;
    ::setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
    std::string path = dir.File("帳簿.ldg");
    {
        FirstChoicePrompter prompter;
        CLedgoraDoc doc;
        doc.GetBook().InsertLineAt(2026, 4, 0, 4 * 256 + 1);
        doc.GetBook().SetAmountAt(2026, 4, 0, 1000);
        ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
    }
    std::string saved = testing::ReadFileBytes(path);
    std::string expectedPath = dir.File("expected");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WorkAndDie(path, expectedPath);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    std::string unsaved = testing::ReadFileBytes(expectedPath);
    ASSERT_NE(unsaved, saved);

    FirstChoicePrompter prompter;
    std::vector<std::unique_ptr<CLedgoraDoc>> opened;
    OfferLeftRecoveries(
        prompter, [&](std::unique_ptr<CLedgoraDoc> doc) { opened.push_back(std::move(doc)); });
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(prompter.texts.size(), 1u);
    EXPECT_TRUE(prompter.texts[0].starts_with("前回、保存されずに終了した変更があります。"))
        << prompter.texts[0];
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(BookFileBytes(opened[0]->GetBook()), unsaved);
    EXPECT_EQ(opened[0]->GetPathName(), path);
    EXPECT_TRUE(opened[0]->IsModified());
    EXPECT_EQ(testing::ReadFileBytes(path), saved);
}

}  // namespace
}  // namespace ledgora
