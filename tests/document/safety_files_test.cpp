// Backups at each save, lock files beside open data files and recovery copies: names, rotation,
// the texts, stale and live locks, and the copies a gone program left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/backup_files.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "store/lock_file.h"
#include "store/recovery_copy.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RecordingPrompter;
using testing::TempDir;
using testing::WriteFileBytes;

// Takes calendar numbers and shifts them to the std::tm convention, so At(2027, 1, 2, ...) gives
// tm_year 127 and tm_mon 0. The fields not set here, such as the weekday and daylight flag, stay
// zero.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

// Fixture for tests that depend on local time. TZ is set for the whole process and is not put
// back, so tests that run later in the same process see UTC too.
class LocalTimeUtc : public ::testing::Test {
protected:
    LocalTimeUtc() {
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ, since some conversion functions need not
        // reread it by themselves.
        tzset();
    }
};

// The time goes between the stem and the last extension, whose case is kept, and sequence 1 adds
// no suffix while 2 adds "_02". For "books.v2.LDG" the split is at the last dot, and a name
// without an extension just ends in ".bak".
TEST(Backups, NamesSortByTimeAndStayUniqueWithinOneSecond) {
    struct Case {
        const char* file;
        int sequence;
        const char* name;
    } cases[] = {
        {"帳簿.ldg", 1, "帳簿.20270102-153012.ldg.bak"},
        {"帳簿.ldg", 2, "帳簿.20270102-153012_02.ldg.bak"},
        {"books.v2.LDG", 1, "books.v2.20270102-153012.LDG.bak"},
        {"books", 1, "books.20270102-153012.bak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackupFileName(c.file, At(2027, 1, 2, 15, 30, 12), c.sequence), c.name);
    }
    // Plain string order must equal age. Here the names differ first at "." against "_", and "."
    // has the lower code, so the unsuffixed name comes first.
    EXPECT_LT(BackupFileName("a.ldg", At(2027, 1, 2, 15, 30, 12), 1),
              BackupFileName("a.ldg", At(2027, 1, 2, 15, 30, 12), 2));
    // The seconds digit decides before any suffix is reached: "12_99" sorts below "13" because 2
    // is less than 3.
    EXPECT_LT(BackupFileName("a.ldg", At(2027, 1, 2, 15, 30, 12), 99),
              BackupFileName("a.ldg", At(2027, 1, 2, 15, 30, 13), 1));
}

// Each save over an existing file first keeps the bytes being replaced, then old backups beyond
// the count are dropped. Six saves make five backups, of saved[0] to saved[4], and a count of 3
// leaves saved[2] to saved[4].
TEST_F(LocalTimeUtc, SavesKeepTheNewestBackupsOfTheReplacedFile) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    // Shaped like a backup but with another stem, so pruning for books.ldg must leave it alone.
    WriteFileBytes(dir.File("other.20270101-000000.ldg.bak"), "not ours");
    CLedgoraDoc doc;
    doc.SetBackupCount(3);
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnSaveDocument(path, prompter));  // a first save has nothing to keep
    EXPECT_TRUE(ListBackups(path).empty());
    std::vector<std::string> saved = {ReadFileBytes(path)};
    for (int amount = 1; amount <= 5; ++amount) {
        // A fresh line with a different amount makes the bytes of each save distinct, so a backup
        // can be matched to the save it came from. The saves may all fall within one second, where
        // the order rests on the sequence suffix.
        doc.GetBook().InsertLineAt(2026, 1, 0, 0);
        doc.GetBook().SetAmountAt(2026, 1, 0, amount);
        ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
        saved.push_back(ReadFileBytes(path));
    }
    std::vector<std::string> backups = ListBackups(path);
    ASSERT_EQ(backups.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        // ListBackups gives the oldest first, so index 0 pairs with saved[2], the oldest of the
        // three that remain.
        EXPECT_EQ(ReadFileBytes(backups[index]), saved[index + 2]) << index;
    }
    EXPECT_TRUE(fs::exists(dir.File("other.20270101-000000.ldg.bak")));
    EXPECT_TRUE(prompter.Texts().empty());
    // A backup opens like any data file.
    ReadOutcome read = ReadBookFile(backups.back());
    ASSERT_EQ(read.status, ReadOutcome::Status::Ok);
    // The newest backup holds what the last save replaced: amount 5 was being written, so the
    // backup shows 4.
    EXPECT_EQ(read.book->GetAmountAt(2026, 1, 0), 4);
}

// The file is put there beforehand so that the save does replace something. Without it the list
// would be empty on a first save whatever the count.
TEST(Backups, NoneAreKeptWhenTheCountIsZero) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    WriteFileBytes(path, "");
    CLedgoraDoc doc;
    doc.SetBackupCount(0);
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
    EXPECT_TRUE(ListBackups(path).empty());
}

// The lock text is a heading line followed by user, host, pid and time in a fixed layout, and
// parsing it must give back an equal owner.
TEST(LockFiles, TextReadsBackAndGarbledBytesAreRefused) {
    LockOwner owner{"taro", "office", 4242, 1798900000};
    EXPECT_EQ(LockFileText(owner),
              "ledgora-lock\nuser=taro\nhost=office\npid=4242\ntime=1798900000\n");
    EXPECT_EQ(ParseLockFile(LockFileText(owner)), owner);
    // Each text breaks one rule: a field is missing, the last line lacks its newline, a key is
    // repeated, a process number is negative or too large to hold, a control character sits in a
    // name, or the heading is another one. Refusing a half-written file matters because its owner
    // cannot be relied on.
    const char* garbled[] = {
        "",
        "ledgora-lock\nuser=taro\nhost=office\npid=4242\n",
        "ledgora-lock\nuser=taro\nhost=office\npid=4242\ntime=1",
        "ledgora-lock\nuser=taro\nuser=jiro\nhost=office\npid=4242\ntime=1\n",
        "ledgora-lock\nuser=\nhost=office\npid=4242\ntime=1\n",
        "ledgora-lock\nuser=taro\nhost=office\npid=-3\ntime=1\n",
        "ledgora-lock\nuser=taro\nhost=office\npid=99999999999999999999\ntime=1\n",
        "ledgora-lock\nuser=ta\x01ro\nhost=office\npid=4\ntime=1\n",
        "other-lock\nuser=taro\nhost=office\npid=4\ntime=1\n",
    };
    for (const char* text : garbled) {
        EXPECT_FALSE(ParseLockFile(text)) << text;
    }
    // The lock lies in the same folder as the data file, with a leading dot that hides it in
    // ordinary listings.
    EXPECT_EQ(LockFilePath("/home/taro/帳簿.ldg"), "/home/taro/.帳簿.ldg.lock");
}

// Whether a lock counts as live depends on its process still running. A live one is reported with
// its owner, while one from a gone process or with unreadable text gives way to the caller's own.
TEST_F(LocalTimeUtc, ALiveLockIsReportedAndAStaleOrGarbledOneReplaced) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    LockOwner self = CurrentLockOwner();
    LockOwner parent = self;
    // The parent process is sure to exist without starting a helper. Copying self first keeps the
    // host the same, so the number refers to a process on this machine.
    parent.pid = static_cast<long>(::getppid());
    parent.user = "hanako";
    WriteFileBytes(LockFilePath(path), LockFileText(parent));
    LockOutcome held = AcquireLock(path, self);
    ASSERT_EQ(held.status, LockStatus::HeldByOther);
    EXPECT_EQ(held.other, parent);
    // 1798900000 is 2027-01-02 14:26:40 UTC. The question drops the seconds, and the fixed time
    // zone keeps the expected hour the same on every machine.
    LockOwner shown{"hanako", "office", 7, 1798900000};
    EXPECT_EQ(
        ToUtf8(LockHeldQuestion("books.ldg"_j, shown)),
        "books.ldg は、ほかのプログラムが開いています。\n\n利用者: hanako\nコンピューター: office\n"
        "開いた時刻: 2027/01/02 14:26\n\n読み取り専用で開くと、このファイルへは保存できません。");

    LockOwner gone = self;
    gone.pid = 0x3FFFFFFF;  // beyond any process number the system hands out
    for (const std::string& left : {LockFileText(gone), std::string("garbled")}) {
        WriteFileBytes(LockFilePath(path), left);
        ASSERT_EQ(AcquireLock(path, self).status, LockStatus::Acquired);
        EXPECT_EQ(ReadFileBytes(LockFilePath(path)), LockFileText(self));
        ReleaseLock(path, self);
        EXPECT_FALSE(fs::exists(LockFilePath(path)));
    }
    // Another program's lock is never removed at close.
    WriteFileBytes(LockFilePath(path), LockFileText(parent));
    ReleaseLock(path, self);
    EXPECT_TRUE(fs::exists(LockFilePath(path)));
}

TEST(LockFiles, AFolderWithoutWriteAccessOpensWithoutALock) {
    EXPECT_EQ(ToUtf8(LockNotCreatedMessage("/ro/books.ldg"_j, EROFS)),
              "/ro/.books.ldg.lock へのｱｸｾｽは拒否されました。\n/ro/books.ldg "
              "のロックファイルを作成できませんでした。"
              "ほかのプログラムが同時に開いても警告できません。");
    // New files cannot be made in /proc even by root, so this fails where a folder with its write
    // permission removed might not.
    LockOutcome outcome = AcquireLock("/proc/books.ldg", CurrentLockOwner());
    EXPECT_EQ(outcome.status, LockStatus::NotCreated);
}

// An absolute XDG_DATA_HOME wins. When it is unset or relative, the folder falls back to
// .local/share under the home folder.
TEST(RecoveryCopies, TheFolderFollowsTheUsersDataHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/taro", "/data/ledgora/recovery"},
        {nullptr, "/home/taro", "/home/taro/.local/share/ledgora/recovery"},
        {"relative", "/home/taro", "/home/taro/.local/share/ledgora/recovery"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, so the test leaves the real environment untouched; nullptr means
        // the variable is unset.
        auto environment = [&c](const char* name) {
            return std::string(name) == "XDG_DATA_HOME" ? c.dataHome : c.home;
        };
        EXPECT_EQ(RecoveryFolder(environment), c.folder);
    }
}

TEST_F(LocalTimeUtc, ANoteCarriesAnyPathAndTheOfferNamesTheFile) {
    // A newline in a path would otherwise split the line-based note, and a bare percent sign would
    // read as an escape. They are written as %0A and %25, and reading restores them.
    RecoveryNote note{"/home/taro/a\nb%.ldg", "a\nb%.ldg", "office", 4242, 1798900000};
    std::string text = RecoveryNoteText(note);
    EXPECT_EQ(text,
              "ledgora-recovery\npath=/home/taro/"
              "a%0Ab%25.ldg\ntitle=a%0Ab%25.ldg\nhost=office\npid=4242\ntime=1798900000\n");
    EXPECT_EQ(ParseRecoveryNote(text), note);
    // The first text ends in the middle of an escape. The second has all five fields but puts
    // title before path, so the order is part of the format.
    for (const char* bad : {"ledgora-recovery\npath=%4",
                            "ledgora-recovery\ntitle=x\npath=y\nhost=h\npid=1\ntime=1\n"}) {
        EXPECT_FALSE(ParseRecoveryNote(bad)) << bad;
    }
    note.originalPath = "/home/taro/帳簿.ldg";
    EXPECT_EQ(
        ToUtf8(RecoveryOfferText(note)),
        "前回、保存されずに終了した変更があります。\n\n/home/taro/帳簿.ldg\n2027/01/02 14:26");
}

TEST(RecoveryCopies, OnlyCopiesOfProgramsThatAreGoneAreOffered) {
    TempDir dir;
    std::string folder = dir.File("recovery");
    LockOwner self = CurrentLockOwner();
    CLedgoraDoc doc;
    // The two notes differ in whether their process is alive: self.pid is this test itself. Times
    // 20, 10 and 5 do not follow the order of writing, so the result shows sorting by time.
    RecoveryNote gone{"/a.ldg", "a.ldg", self.host, 0x3FFFFFFF, 20};
    RecoveryNote running{"/b.ldg", "b.ldg", self.host, self.pid, 10};
    RecoveryNote older = gone;
    older.time = 5;
    ASSERT_TRUE(WriteRecoveryCopy({folder, "gone"}, doc.GetBook(), gone).Saved());
    ASSERT_TRUE(WriteRecoveryCopy({folder, "running"}, doc.GetBook(), running).Saved());
    ASSERT_TRUE(WriteRecoveryCopy({folder, "older"}, doc.GetBook(), older).Saved());
    // Nothing here creates the folder beforehand, so the first write makes it, open to its owner
    // alone because copies hold the user's books.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    std::vector<LeftRecovery> left = FindLeftRecoveries(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].copy.id, "older");
    EXPECT_EQ(left[1].note, gone);
    EXPECT_EQ(ReadRecoveryCopy(left[1].copy).status, ReadOutcome::Status::Ok);
    // A damaged copy is refused with the file-format message and kept for the user.
    WriteFileBytes(left[1].copy.DataPath(), "damaged");
    EXPECT_EQ(ReadRecoveryCopy(left[1].copy).status, ReadOutcome::Status::FormatError);
    EXPECT_TRUE(fs::exists(left[1].copy.DataPath()));
    // Both halves go, data and note, so the copy is not offered again.
    RemoveRecoveryCopy(left[0].copy);
    EXPECT_FALSE(fs::exists(left[0].copy.DataPath()));
    EXPECT_FALSE(fs::exists(left[0].copy.NotePath()));
}

}  // namespace
}  // namespace ledgora
