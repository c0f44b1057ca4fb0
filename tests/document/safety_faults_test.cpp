// Every file call of the backups, the recovery copies and the lock files failed in turn with
// ENOSPC, EIO, EACCES and EROFS: the data file stays whole, nothing is left half-written, the
// message is exact and a failed save leaves the document modified.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "store/document_file.h"
#include "store/file_operations.h"
#include "store/ledgora_doc.h"
#include "store/lock_file.h"
#include "store/recovery_copy.h"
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

// The save test expects three messages for these four: a full disk, an unknown error for EIO, and
// access denied for both EACCES and EROFS.
constexpr int kErrors[] = {ENOSPC, EIO, EACCES, EROFS};

// Counts every call and fails the one numbered failAt (from 1) with the error; 0 fails none.
class CountingOperations : public FileOperations {
public:
    CountingOperations(int failAt, int error) : failAt_(failAt), error_(error) {}
    int calls = 0;
    // It stays empty when the run made fewer calls than failAt, so a test name without a call
    // means that no fault occurred.
    std::string failed;  // the name of the call that failed

    int OpenUnnamed(const std::string& f, mode_t m) override {
        return Run("open", [&] { return FileOperations::OpenUnnamed(f, m); });
    }
    int OpenNamed(const std::string& p, mode_t m) override {
        return Run("open", [&] { return FileOperations::OpenNamed(p, m); });
    }
    // A chosen write fails as a whole and passes nothing on. Short writes are not simulated here.
    ssize_t Write(int fd, const void* d, std::size_t n) override {
        return Run("write", [&] { return FileOperations::Write(fd, d, n); });
    }
    int Fsync(int fd) override {
        return Run("fsync", [&] { return FileOperations::Fsync(fd); });
    }
    int Link(int fd, const std::string& p) override {
        return Run("link", [&] { return FileOperations::Link(fd, p); });
    }
    // The descriptor is released even when closing reports an error, as on Linux.
    int Close(int fd) override {
        int result = FileOperations::Close(fd);
        return Run("close", [&] { return result; });
    }
    int Rename(const std::string& a, const std::string& b) override {
        return Run("rename", [&] { return FileOperations::Rename(a, b); });
    }
    int Unlink(const std::string& p) override {
        return Run("unlink", [&] { return FileOperations::Unlink(p); });
    }
    int SyncFolder(const std::string& f) override {
        return Run("folder sync", [&] { return FileOperations::SyncFolder(f); });
    }
    int LinkPath(const std::string& a, const std::string& b) override {
        return Run("link path", [&] { return FileOperations::LinkPath(a, b); });
    }
    int OpenRead(const std::string& p) override {
        return Run("open read", [&] { return FileOperations::OpenRead(p); });
    }
    ssize_t Read(int fd, void* d, std::size_t n) override {
        return Run("read", [&] { return FileOperations::Read(fd, d, n); });
    }
    int MakeFolder(const std::string& p, mode_t m) override {
        return Run("mkdir", [&] { return FileOperations::MakeFolder(p, m); });
    }

private:
    // The return type follows the wrapped call, so read and write keep ssize_t while the others
    // return int. The lambda runs before Run returns, so its references stay valid.
    template <typename Call>
    auto Run(const char* name, Call call) -> decltype(call()) {
        // The counter rises before the comparison, so the first call is number 1 and a failAt of 0
        // matches none. Only one call fails, and the cleanup after it works normally.
        if (++calls == failAt_) {
            failed = name;
            // errno is set last, since the string assignment before it may allocate memory and
            // change errno.
            errno = error_;
            return -1;
        }
        return call();
    }
    int failAt_;
    int error_;
};

// How many calls a clean run makes, so that each can be failed in turn.
template <typename Operation>
int CountCalls(Operation operation) {
    // The operation runs with no fault and has to set up its own folder, so that the count matches
    // what the later runs do.
    CountingOperations counting(0, 0);
    operation(counting);
    return counting.calls;
}

// Subfolders are searched too and paths are relative to the folder, so a leftover temporary file
// appears in the map and runs in different folders can be compared.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] =
                ReadFileBytes(entry.path().string());
        }
    }
    return files;
}

struct ChangedDocument {
    ChangedDocument() {
        doc.GetBook().InsertLineAt(2026, 4, 0, 4 * 256 + 1);
        doc.GetBook().SetAmountAt(2026, 4, 0, 1200);
        // The flag is set directly because no screen update runs here. It has to be up before the
        // save, or a failed save could not be seen to leave it up.
        doc.SetModifiedFlag(true);
        // The bytes are taken once, before any save, as the reference for what a successful write
        // must produce.
        bytes = BookFileBytes(doc.GetBook());
    }
    CLedgoraDoc doc;
    std::string bytes;
};

TEST(SafetyFaults, ASaveWithItsBackupSurvivesEveryFailingCall) {
    // The old contents need not be a readable book: the save has to keep them as they are, in the
    // backup or in the file itself.
    const std::string old = "previous contents";
    int total = CountCalls([&](FileOperations& operations) {
        TempDir dir;
        WriteFileBytes(dir.File("books.ldg"), old);
        ChangedDocument changed;
        RecordingPrompter prompter;
        changed.doc.OnSaveDocument(dir.File("books.ldg"), prompter, operations);
    });
    // The loops below run up to this count. Were it zero, they would check nothing and the test
    // would still pass.
    ASSERT_GT(total, 5);
    for (int error : kErrors) {
        for (int failAt = 1; failAt <= total; ++failAt) {
            TempDir dir;
            std::string path = dir.File("books.ldg");
            WriteFileBytes(path, old);
            ChangedDocument changed;
            RecordingPrompter prompter;
            CountingOperations operations(failAt, error);
            bool saved = changed.doc.OnSaveDocument(path, prompter, operations);
            // The text is built after the save, because the name of the failed call is known only
            // then.
            std::string name = operations.failed + " #" + std::to_string(failAt) + " errno " +
                               std::to_string(error);
            std::map<std::string, std::string> files = FilesIn(dir.path());
            // The result and the flag must agree both ways: a save clears the flag, and a failure
            // leaves the document modified.
            ASSERT_EQ(saved, !changed.doc.IsModified()) << name;
            // The data file is either completely new or completely old. A missing file makes at()
            // throw, which fails the test as well.
            EXPECT_EQ(files.at("books.ldg"), saved ? changed.bytes : old) << name;
            for (const auto& [file, bytes] : files) {
                if (file != "books.ldg") {
                    // The only other file allowed is a backup with the complete old contents, so
                    // temporary files and partial backups are caught here.
                    EXPECT_TRUE(file.ends_with(".ldg.bak") && bytes == old) << name << ": " << file;
                }
            }
            std::vector<std::string> texts = prompter.Texts();
            ASSERT_EQ(texts.size(), 1u) << name;
            const std::string& text = texts.front();
            std::string cause = error == ENOSPC ? "ﾃﾞｨｽｸがいっぱいになりました。"
                                : error == EIO ? "不明なｴﾗｰが発生しました。"
                                               : "ｱｸｾｽは拒否されました。";
            // A save can succeed although a call failed, for instance when only the backup could
            // not be made. The user is still told, by one of these two messages.
            if (saved) {
                EXPECT_TRUE(text.starts_with(
                                "バックアップを作成できませんでした。ファイルは保存しました。\n") ||
                            text.starts_with(path + " を保存しましたが"))
                    << name << ": " << text;
            } else {
                EXPECT_EQ(text.substr(0, text.find('\n')), "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。") << name;
                EXPECT_TRUE(text.ends_with(cause)) << name << ": " << text;
            }
        }
    }
}

TEST(SafetyFaults, ARecoveryCopyIsWholeOrThePreviousOneStays) {
    ChangedDocument changed;
    RecoveryNote note{"/home/taro/books.ldg", "books.ldg", "host", 4242, 1798900000};
    auto write = [&](const std::string& folder, FileOperations& operations) {
        return WriteRecoveryCopy({folder + "/ledgora/recovery", "copy"}, changed.doc.GetBook(),
                                 note, operations);
    };
    // The count comes from a run without a previous copy. If a run over an existing copy makes
    // fewer calls, the fault may not occur, and the branch for a successful copy then checks it.
    int total = CountCalls([&](FileOperations& operations) {
        TempDir dir;
        write(dir.path().string(), operations);
    });
    for (int error : kErrors) {
        for (int failAt = 1; failAt <= total; ++failAt) {
            for (bool previous : {false, true}) {
                TempDir dir;
                std::string folder = dir.path().string();
                if (previous) {
                    // The earlier copy is written with the real operations, so it does not use up
                    // the counter that places the fault.
                    write(folder, SystemFileOperations());
                }
                std::map<std::string, std::string> before = FilesIn(dir.path());
                CountingOperations operations(failAt, error);
                SaveOutcome outcome = write(folder, operations);
                std::string name = operations.failed + " #" + std::to_string(failAt);
                std::map<std::string, std::string> files = FilesIn(dir.path());
                // Success requires both files: the complete data and a note that parses back to
                // the same fields.
                if (outcome.Saved()) {
                    EXPECT_EQ(files.at("ledgora/recovery/copy.ldg"), changed.bytes) << name;
                    EXPECT_EQ(ParseRecoveryNote(files.at("ledgora/recovery/copy.note")), note)
                        << name;
                    continue;
                }
                EXPECT_EQ(outcome.failure, FileFailureFromErrno(error)) << name;
                // The data may be new already while the note is old: both are whole files.
                for (const auto& [file, bytes] : files) {
                    // After a failure the only new file may be the data. A note that was not there
                    // before, or a temporary file, fails the test.
                    EXPECT_TRUE(before.count(file) == 1 || file.ends_with(".ldg"))
                        << name << ": " << file;
                    if (file.ends_with(".ldg")) {
                        // Both copies come from the same unchanged document, so old and new data
                        // are equal. The check finds a partial file but does not tell which copy
                        // it is.
                        EXPECT_EQ(bytes, changed.bytes) << name;
                    }
                }
            }
        }
    }
}

TEST(SafetyFaults, ALockIsTakenWholeOrNotAtAll) {
    LockOwner self{"taro", "host", 4242, 1798900000};
    int total = CountCalls([&](FileOperations& operations) {
        TempDir dir;
        AcquireLock(dir.File("books.ldg"), self, operations);
        // The release is counted with the lock, so the higher values of failAt let the lock
        // succeed and fail a call of its removal.
        ReleaseLock(dir.File("books.ldg"), self, operations);
    });
    for (int error : kErrors) {
        for (int failAt = 1; failAt <= total; ++failAt) {
            TempDir dir;
            std::string path = dir.File("books.ldg");
            CountingOperations operations(failAt, error);
            LockOutcome outcome = AcquireLock(path, self, operations);
            std::string name = operations.failed + " #" + std::to_string(failAt);
            std::map<std::string, std::string> files = FilesIn(dir.path());
            if (outcome.status == LockStatus::Acquired) {
                EXPECT_EQ(files.at(".books.ldg.lock"), LockFileText(self)) << name;
                // The same counter goes on from the lock into the release, so a fault not yet
                // reached strikes here.
                ReleaseLock(path, self, operations);
                // A removal that failed leaves our whole lock, which the next open takes as ours.
                EXPECT_LE(FilesIn(dir.path()).size(), 1u) << name;
                continue;
            }
            EXPECT_EQ(outcome.status, LockStatus::NotCreated) << name;
            // The outcome must carry the error of the failed call itself. Calls made while
            // cleaning up could overwrite errno before it is reported.
            EXPECT_EQ(outcome.error, error) << name;
            // A lock that was not taken leaves no file behind, neither a partial lock nor a
            // temporary one.
            EXPECT_TRUE(files.empty())
                << name << ": " << (files.empty() ? "" : files.begin()->first);
        }
    }
}

}  // namespace
}  // namespace ledgora
