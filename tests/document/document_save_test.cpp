// Saving a document: the atomic replacement, each failing file call, hostile targets, and the
// question before a file changed by another program is overwritten.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "store/document_file.h"
#include "store/file_operations.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RecordingPrompter;
using testing::TempDir;
using testing::WriteFileBytes;

// Counts the direct entries only; the iterator leaves out "." and "..". In a folder holding just
// the saved document the result is 1, so a leftover temporary file shows up as 2.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// A modified document with a year in it, so that its bytes differ from any old file.
struct ChangedDocument {
    ChangedDocument() {
        // These tests watch the replacement alone; backups have tests of their own.
        doc.SetBackupCount(0);
        doc.GetBook().LocateMonthArray(2026, 4);
        doc.SetModifiedFlag(true);
        bytes = BookFileBytes(doc.GetBook());
    }
    CLedgoraDoc doc;
    std::string bytes;
};

// Fails one kind of call with an error and passes every other to the system. "open" stands for
// both ways of opening the temporary file; without unnamed files the first way is unsupported.
class FailingOperations : public FileOperations {
public:
    FailingOperations(std::string call, int error, bool unnamedFiles = true)
        : call_(std::move(call)), error_(error), unnamedFiles_(unnamedFiles) {}

    int OpenUnnamed(const std::string& folder, mode_t mode) override {
        // Tested before Fails, so that without unnamed files the save gets EOPNOTSUPP here and
        // goes on to OpenNamed. An injected "open" error then comes from the second way of
        // opening, not the first.
        if (!unnamedFiles_) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return Fails("open") ? -1 : FileOperations::OpenUnnamed(folder, mode);
    }
    int OpenNamed(const std::string& path, mode_t mode) override {
        return Fails("open") ? -1 : FileOperations::OpenNamed(path, mode);
    }
    // Rounding up keeps the count above zero while bytes remain: 5 bytes go out as 3, 1 and 1.
    // Rounding down would turn the last single byte into a write of 0, and a loop over short
    // writes would make no progress.
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        // Half the bytes at a time, so that the loop over short writes runs too.
        return Fails("write") ? -1 : FileOperations::Write(fd, data, (size + 1) / 2);
    }
    int Fsync(int fd) override { return Fails("fsync") ? -1 : FileOperations::Fsync(fd); }
    int Link(int fd, const std::string& path) override {
        return Fails("link") ? -1 : FileOperations::Link(fd, path);
    }
    // The descriptor is released even when closing reports an error, as on Linux.
    int Close(int fd) override {
        // The real close comes first, so the descriptor does not leak from the test process, and
        // errno is set afterwards, so the real call cannot overwrite the injected error.
        int result = FileOperations::Close(fd);
        return Fails("close") ? -1 : result;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails("rename") ? -1 : FileOperations::Rename(from, to);
    }
    // Has its own name, "folder sync", because a failure here comes after the replacement and has
    // a different outcome from a failed "fsync" on the file.
    int SyncFolder(const std::string& folder) override {
        return Fails("folder sync") ? -1 : FileOperations::SyncFolder(folder);
    }

private:
    // Sets errno only when the call matches, just before the caller returns -1, since the save
    // reads its cause from there. Every matching call fails, not only the first, so a retry would
    // not succeed either.
    bool Fails(const char* call) {
        if (call_ != call) {
            return false;
        }
        errno = error_;
        return true;
    }

    std::string call_;
    int error_;
    bool unnamedFiles_;
};

// Each case passes only if the save really makes the named call, since otherwise nothing would
// fail. The unnamed run thus also shows that the file is first linked to a name and then renamed
// over the target.
TEST(DocumentSave, EachFailingCallLeavesTheOldFileAndTellsItsCause) {
    struct Cause {
        int error;
        const char* message;
    } causes[] = {
        {ENOSPC, " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"},
        {EIO, " へのｱｸｾｽ中に不明なｴﾗｰが発生しました。"},
    };
    // Both ways of making the temporary file are run: six calls with two errors each for unnamed
    // files, and five with two for named ones, 22 cases in all.
    for (bool unnamedFiles : {true, false}) {
        for (const char* call : {"open", "write", "fsync", "link", "close", "rename"}) {
            if (!unnamedFiles && std::string(call) == "link") {
                continue;  // a named temporary file is never linked
            }
            for (const Cause& cause : causes) {
                std::string name = std::string(call) + "/" + std::to_string(cause.error) +
                                   (unnamedFiles ? "" : "/named");
                // A new folder for each case, so that the entry count below cannot be disturbed by
                // what an earlier case left.
                TempDir dir;
                std::string path = dir.File("books.ldg");
                WriteFileBytes(path, "previous contents");
                ChangedDocument changed;
                FailingOperations operations(call, cause.error, unnamedFiles);
                RecordingPrompter prompter;

                EXPECT_FALSE(changed.doc.OnSaveDocument(path, prompter, operations)) << name;
                EXPECT_EQ(ReadFileBytes(path), "previous contents") << name;
                EXPECT_EQ(EntriesIn(dir.path()), 1u) << name << ": a temporary file is left";
                // Exactly one message is expected, made of the general sentence, the target path
                // and the cause. The path is the one the user asked for, not that of the temporary
                // file.
                EXPECT_EQ(prompter.Texts(),
                          std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。\n" + path +
                                                   cause.message})
                    << name;
                // The flag must survive a failed save, or the document could be closed without
                // asking and the changes would be lost.
                EXPECT_TRUE(changed.doc.IsModified()) << name;
                EXPECT_EQ(BookFileBytes(changed.doc.GetBook()), changed.bytes) << name;
            }
        }
    }
}

TEST(DocumentSave, AFailedFolderSyncIsAWarningAfterTheFileWasWritten) {
    for (int error : {ENOSPC, EIO}) {
        TempDir dir;
        std::string path = dir.File("books.ldg");
        WriteFileBytes(path, "previous contents");
        ChangedDocument changed;
        FailingOperations operations("folder sync", error);
        RecordingPrompter prompter;
        // By the time the folder is synced the new file is already in place and the old one is
        // gone, so the save reports success and only adds a warning.
        EXPECT_TRUE(changed.doc.OnSaveDocument(path, prompter, operations)) << error;
        EXPECT_EQ(ReadFileBytes(path), changed.bytes) << error;
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << error;
        EXPECT_EQ(
            prompter.Texts(),
            std::vector<std::string>{path + " を保存しましたが、ﾃﾞｨｽｸへの書き込みを確認できません"
                                            "でした。停電などで失われることがあります。"})
            << error;
        // The flag is cleared despite the warning, because the file already holds the document's
        // current contents.
        EXPECT_FALSE(changed.doc.IsModified()) << error;
    }
}

// A killed save can leave nothing behind: while the bytes are written the file has no name.
TEST(DocumentSave, TheTemporaryFileHasNoNameWhileItIsWritten) {
    class WatchingOperations : public FileOperations {
    public:
        explicit WatchingOperations(fs::path folder) : folder_(std::move(folder)) {}
        ssize_t Write(int fd, const void* data, std::size_t size) override {
            // Counted before the bytes are passed on, while the temporary file is open. Each write
            // overwrites the count, so the value left is that of the last write.
            entriesDuringWrite = EntriesIn(folder_);
            return FileOperations::Write(fd, data, size);
        }
        std::size_t entriesDuringWrite = 0;

    private:
        fs::path folder_;
    };
    TempDir dir;
    // The plain operations are asked first whether this file system has unnamed files. Without
    // them the save falls back to a named file, and the count below would be 2 through no error of
    // the save.
    int probe = FileOperations().OpenUnnamed(dir.path().string(), 0600);
    if (probe < 0) {
        GTEST_SKIP() << "the file system of the temporary folder has no unnamed files";
    }
    ::close(probe);
    std::string path = dir.File("books.ldg");
    WriteFileBytes(path, "previous contents");
    ChangedDocument changed;
    WatchingOperations operations(dir.path());
    RecordingPrompter prompter;
    ASSERT_TRUE(changed.doc.OnSaveDocument(path, prompter, operations));
    // The one entry is the previous document; a temporary file with a name would be the second.
    EXPECT_EQ(operations.entriesDuringWrite, 1u);
    EXPECT_EQ(ReadFileBytes(path), changed.bytes);
}

TEST(DocumentSave, SaveReplacesTheFileAndKeepsItsPermissionsOwnerAndGroup) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    WriteFileBytes(path, "old");
    // The mode is set with chmod because a mode given at creation would be cut by the umask. The
    // replacement is a new file, so mode, owner and group have to be carried over from the old one
    // explicitly.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;  // only root may give a file to another user
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    }
    ChangedDocument changed;
    RecordingPrompter prompter;
    ASSERT_TRUE(changed.doc.OnSaveDocument(path, prompter));
    EXPECT_FALSE(changed.doc.IsModified());
    EXPECT_EQ(ReadFileBytes(path), changed.bytes);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode holds together with the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 4322u);
    }
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(DocumentSave, HostileTargets) {
    TempDir dir;
    // 251 letters and the 4 of ".ldg" make 255, the usual limit for one name on Linux. A temporary
    // name formed by adding to the target's name would be too long here.
    const std::string longName = std::string(251, 'n') + ".ldg";  // 255 bytes
    WriteFileBytes(dir.File(longName), "old");
    // The link's target is relative, so it is resolved from the link's own folder. It does not
    // exist yet, and the save has to create it there.
    fs::create_symlink("real.ldg", dir.File("dangling.ldg"));
    fs::create_symlink("loop-b.ldg", dir.File("loop-a.ldg"));
    fs::create_symlink("loop-a.ldg", dir.File("loop-b.ldg"));
    WriteFileBytes(dir.File("read-only.ldg"), "old");
    // Renaming over a file needs write permission on the folder, not on the file, so a replacement
    // alone would go through. The refusal has to come from looking at the target itself.
    ASSERT_EQ(::chmod(dir.File("read-only.ldg").c_str(), 0444), 0);
    // Opening a pipe for writing normally blocks until a reader appears, so the save must
    // recognise it by its type and refuse it, not open it.
    ASSERT_EQ(::mkfifo(dir.File("pipe.ldg").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        std::string message;  // "" when the save succeeds
        std::string written;  // the file that holds the new bytes after a success
    } cases[] = {
        {"name of 255 bytes", dir.File(longName), "", dir.File(longName)},
        {"dangling link", dir.File("dangling.ldg"), "", dir.File("real.ldg")},
        {"link loop", dir.File("loop-a.ldg"), " には無効なﾊﾟｽが含まれています。", ""},
        {"read-only file", dir.File("read-only.ldg"), " へのｱｸｾｽは拒否されました。", ""},
        {"named pipe", dir.File("pipe.ldg"), " には無効なﾊﾟｽが含まれています。", ""},
        {"missing folder", dir.File("none/books.ldg"), " が見つかりませんでした。", ""},
    };
    for (const Case& c : cases) {
        ChangedDocument changed;
        RecordingPrompter prompter;
        bool saved = changed.doc.OnSaveDocument(c.path, prompter);
        EXPECT_EQ(saved, c.message.empty()) << c.name;
        if (saved) {
            EXPECT_TRUE(prompter.Texts().empty()) << c.name;
            EXPECT_EQ(ReadFileBytes(c.written), changed.bytes) << c.name;
        } else {
            EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。\n" +
                                                                 c.path + c.message})
                << c.name;
        }
    }
    // Saving through the dangling link must write the file behind it and leave the link in place;
    // a rename onto the link's own path would have replaced it with a regular file.
    EXPECT_TRUE(fs::is_symlink(dir.File("dangling.ldg")));
    EXPECT_TRUE(fs::is_symlink(dir.File("loop-a.ldg")));
    EXPECT_EQ(ReadFileBytes(dir.File("read-only.ldg")), "old");
    EXPECT_TRUE(fs::is_fifo(dir.File("pipe.ldg")));
    // Six entries were made above: the long name, three links, the read-only file and the pipe.
    // The seventh is real.ldg, created through the dangling link; the missing folder must not have
    // been created.
    EXPECT_EQ(EntriesIn(dir.path()), 7u) << "only the files of the cases";
}

TEST(DocumentSave, AFileChangedByAnotherProgramIsOverwrittenOnlyAfterYes) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    {
        // This document only puts a valid file on disk and is gone before the two others open it.
        CLedgoraDoc first;
        RecordingPrompter prompter;
        ASSERT_TRUE(first.OnSaveDocument(path, prompter));
    }
    RecordingPrompter prompter;
    CLedgoraDoc mine;
    CLedgoraDoc theirs;
    ASSERT_TRUE(mine.OnOpenDocument(path, prompter));
    // Both documents now remember the same state of the file, so a save by one makes the other's
    // memory outdated.
    ASSERT_TRUE(theirs.OnOpenDocument(path, prompter));
    mine.GetBook().LocateMonthArray(2026, 4);
    ASSERT_TRUE(mine.OnSaveDocument(path, prompter)) << "unchanged since it was opened";
    // The second save passes without a question only if the first one renewed the remembered
    // state; otherwise the document would take its own save for another program's change.
    ASSERT_TRUE(mine.OnSaveDocument(path, prompter)) << "unchanged since it was saved";
    const std::string mineBytes = ReadFileBytes(path);

    // Set by hand because nothing was edited here, so that the check after the refusal can show
    // the flag was kept.
    theirs.SetModifiedFlag(true);
    // Answers are scripted before the save that asks for them. A No makes the save return false
    // and leaves both the file and the flag as they were.
    prompter.AnswerNo();
    EXPECT_FALSE(theirs.OnSaveDocument(path, prompter));
    EXPECT_EQ(ReadFileBytes(path), mineBytes);
    EXPECT_TRUE(theirs.IsModified());
    prompter.AnswerYes();
    // The question comes again on this second try, so the earlier No is not remembered. After the
    // Yes the file holds this document's book and the changes saved by the other one are gone.
    EXPECT_TRUE(theirs.OnSaveDocument(path, prompter));
    EXPECT_EQ(ReadFileBytes(path), BookFileBytes(theirs.GetBook()));
    const std::string question =
        path + " は他のプログラムによって変更されています。上書きしますか？";
    // Two questions in all, both from the outdated document; the saves of the other one added
    // none.
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{question, question}));
    EXPECT_TRUE(prompter.AllAnswered());

    // Saved under another name, the document asks nothing about the file it came from.
    ASSERT_TRUE(mine.OnSaveDocument(dir.File("copy.ldg"), prompter));
    // The original file no longer matches what this document last saved, yet the count stays at 2,
    // because only the target of the save is compared.
    EXPECT_EQ(prompter.Texts().size(), 2u);
}

// A save killed between naming its temporary file and the rename leaves the whole new file
// under a hidden name; the next open or save of a book in that folder removes it once its
// process is gone, and leaves the files of running saves and every other file alone.
TEST(DocumentSave, ALeftoverTemporaryOfAProcessThatIsGoneIsRemoved) {
    pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    for (bool save : {false, true}) {
        TempDir dir;
        std::string path = dir.File("books.ldg");
        WriteFileBytes(path, BookFileBytes(Book()));
        const std::string gone = dir.File(".ldg-" + std::to_string(child) + "-k3v9x0aq");
        const std::vector<std::string> kept = {
            dir.File(".ldg-" + std::to_string(::getpid()) + "-k3v9x0aq"),
            dir.File(".ldg-" + std::to_string(child) + "-k3v9x0a"), dir.File(".ldgk3v9x0aq"),
            dir.File("other.ldg")};
        for (const std::string& file : kept) {
            WriteFileBytes(file, "x");
        }
        WriteFileBytes(gone, "new content");
        RecordingPrompter prompter;
        CLedgoraDoc doc;
        ASSERT_TRUE(save ? doc.OnSaveDocument(path, prompter) : doc.OnOpenDocument(path, prompter));
        EXPECT_FALSE(fs::exists(gone)) << save;
        for (const std::string& file : kept) {
            EXPECT_TRUE(fs::exists(file)) << file;
        }
    }
}

// Another program may write the same number of bytes in place and put the modification time
// back; the status change time still tells.
TEST(DocumentSave, AChangeThatKeepsSizeAndModificationTimeIsNoticed) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    RecordingPrompter prompter;
    CLedgoraDoc mine;
    ASSERT_TRUE(mine.OnSaveDocument(path, prompter));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0);
        file.put('\x00');
    }
    struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    mine.SetModifiedFlag(true);
    prompter.AnswerNo();
    EXPECT_FALSE(mine.OnSaveDocument(path, prompter));
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{
                  path + " は他のプログラムによって変更されています。上書きしますか？"}));
}

}  // namespace
}  // namespace ledgora
