// Two programs at once: one killed with unsaved changes leaves a recovery copy that the next
// start offers and restores as the unsaved book under its path; a file another program holds
// opens read-only after the question.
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
#include "store/lock_file.h"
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

// A second process opening a file the first one holds is asked, naming the holder; opened
// read-only it refuses to save over the file.
TEST(LockBetweenProcesses, TheSecondProgramIsAskedAndOpensReadOnly) {
    testing::TempDir dir;
    std::string path = dir.File("帳簿.ldg");
    {
        FirstChoicePrompter prompter;
        CLedgoraDoc doc;
        ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
    }
    int ready[2];
    int finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FirstChoicePrompter prompter;
        CLedgoraDoc doc;
        bool locked = doc.OnOpenDocument(path, prompter) && LockOpenedDocument(doc, prompter) &&
                      prompter.texts.empty();
        char byte = locked ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(finish[0], &byte, 1);
        std::_Exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');

    FirstChoicePrompter prompter;
    CLedgoraDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path, prompter));
    EXPECT_TRUE(LockOpenedDocument(doc, prompter));
    LockOwner holder = CurrentLockOwner();
    ASSERT_EQ(prompter.texts.size(), 1u);
    EXPECT_NE(prompter.texts[0].find(holder.user), std::string::npos) << prompter.texts[0];
    EXPECT_NE(prompter.texts[0].find(holder.host), std::string::npos) << prompter.texts[0];
    EXPECT_TRUE(doc.IsReadOnly());
    EXPECT_FALSE(doc.OnSaveDocument(path, prompter));

    (void)!::write(finish[1], "x", 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (int fd : {ready[0], ready[1], finish[0], finish[1]}) {
        ::close(fd);
    }
}

}  // namespace
}  // namespace ledgora
