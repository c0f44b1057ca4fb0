// Writing, reading and checking the lock file beside an open data file.
#include "store/lock_file.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>

#include "store/file_failure.h"
#include "store/note_fields.h"
#include "store/seam_files.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Keeps a small text file beside a data file to show which process has it open. AcquireLock tries
// to create it exclusively; if one exists, Inspect reads it and sorts it into ours, stale, held by
// another or unreadable, and only a stale one is removed before a second try. LockFileText and
// ParseLockFile must agree on the format, because a file that does not parse is taken as stale and
// deleted. ReleaseLock goes through the same inspection, with the owner that was given to
// AcquireLock.
constexpr std::string_view kMagic = "ledgora-lock\n";
// A lock file is a few short lines; anything longer is not one.
constexpr std::size_t kMaxLockBytes = 4096;
constexpr std::size_t kMaxNameBytes = 255;

// The bytes are read as unsigned so that UTF-8 names, whose bytes lie at 0x80 and above, are not
// taken for control characters.
bool IsPlainText(std::string_view value) {
    if (value.empty() || value.size() > kMaxNameBytes) {
        return false;
    }
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// One "key=value" line into the owner; each key once.
bool ParseLine(std::string_view line, LockOwner& owner, unsigned& seen) {
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    // Only the first "=" splits the line, so a value may contain more of them.
    std::string_view key = line.substr(0, equals);
    std::string_view value = line.substr(equals + 1);
    static constexpr std::string_view kKeys[] = {"user", "host", "pid", "time"};
    for (unsigned index = 0; index < 4; ++index) {
        if (key != kKeys[index]) {
            continue;
        }
        // Each key owns one bit of seen: user 1, host 2, pid 4, time 8. A repeated key makes the
        // whole file invalid.
        if ((seen & (1u << index)) != 0) {
            return false;
        }
        seen |= 1u << index;
        switch (index) {
            case 0:
                owner.user = value;
                return IsPlainText(value);
            case 1:
                owner.host = value;
                return IsPlainText(value);
            case 2:
                return ParseNoteNumber(value, 1L, owner.pid);
            default:
                return ParseNoteNumber(value, std::int64_t{0}, owner.time);
        }
    }
    return false;
}

std::string UserName() {
    if (const passwd* entry = ::getpwuid(::getuid())) {
        if (entry->pw_name != nullptr && *entry->pw_name != '\0') {
            return entry->pw_name;
        }
    }
    // Without an account entry the numeric user id stands in, which keeps the field from being
    // empty; ParseLine refuses an empty user.
    return std::to_string(::getuid());
}

std::string HostName() {
    char name[256] = {};
    // The last byte is kept out of the call and stays zero, so a host name cut to fit is still
    // terminated.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "localhost";
    }
    return name;
}

// Ours, or one that can go without a word: garbled, or left by a process of this host that
// is gone.
enum class Found { Ours, Stale, Other, Unreadable };

Found Inspect(const std::string& lockPath, const LockOwner& self, LockOwner& other, int& error,
              FileOperations& operations) {
    ReadResult read = ReadWholeFile(lockPath, kMaxLockBytes, operations);
    error = read.error;
    if (!read.bytes) {
        // A file over the size limit cannot be a lock file and may be replaced, while other read
        // errors prove nothing about its owner and leave it in place.
        return read.error == EFBIG ? Found::Stale : Found::Unreadable;
    }
    std::optional<LockOwner> owner = ParseLockFile(*read.bytes);
    if (!owner) {
        return Found::Stale;
    }
    other = *owner;
    // Host and pid identify the owner; the time is not compared, so a lock this process took
    // earlier still counts as ours.
    if (owner->host == self.host && owner->pid == self.pid) {
        return Found::Ours;
    }
    return IsProcessGone(owner->host, owner->pid) ? Found::Stale : Found::Other;
}

}  // namespace

std::string LockFilePath(const std::string& dataPath) {
    std::filesystem::path path(dataPath);
    return (path.parent_path() / ("." + path.filename().string() + ".lock")).string();
}

std::string LockFileText(const LockOwner& owner) {
    return std::string(kMagic) + "user=" + owner.user + "\nhost=" + owner.host +
           "\npid=" + std::to_string(owner.pid) + "\ntime=" + std::to_string(owner.time) + "\n";
}

std::optional<LockOwner> ParseLockFile(std::string_view text) {
    if (text.size() > kMaxLockBytes || !text.starts_with(kMagic)) {
        return std::nullopt;
    }
    text.remove_prefix(kMagic.size());
    LockOwner owner;
    unsigned seen = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // The last line needs its newline too. A file cut off inside "time=1700" is thus refused
        // instead of giving a wrong time.
        if (end == std::string_view::npos || !ParseLine(text.substr(0, end), owner, seen)) {
            return std::nullopt;
        }
        text.remove_prefix(end + 1);
    }
    // 0xF means that all four keys were present, in whatever order.
    return seen == 0xF ? std::optional(owner) : std::nullopt;
}

LockOwner CurrentLockOwner() {
    return {UserName(), HostName(), static_cast<long>(::getpid()),
            static_cast<std::int64_t>(std::time(nullptr))};
}

bool IsProcessGone(const std::string& host, long pid) {
    // kill treats 0 and negative numbers as process groups, so such a pid must not reach it.
    if (host != HostName() || pid <= 0) {
        return false;  // another computer's process cannot be seen from here
    }
    // Signal 0 delivers nothing and only checks for the process. A failure with EPERM means that
    // it exists under another user, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

LockOutcome AcquireLock(const std::string& dataPath, const LockOwner& self,
                        FileOperations& operations) {
    std::string lockPath = LockFilePath(dataPath);
    std::string text = LockFileText(self);
    // Two tries: the second after a stale lock was taken away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Creation and the test for an existing file are one step, so two programs opening at once
        // cannot both succeed here.
        int error = CreateFileExclusively(lockPath, text, 0644, operations);
        if (error == 0) {
            return {LockStatus::Acquired, {}, 0};
        }
        if (error != EEXIST) {
            return {LockStatus::NotCreated, {}, error};
        }
        LockOwner other;
        switch (Inspect(lockPath, self, other, error, operations)) {
            case Found::Ours:
                return {LockStatus::Acquired, {}, 0};
            case Found::Other:
                return {LockStatus::HeldByOther, other, 0};
            case Found::Unreadable:
                return {LockStatus::NotCreated, {}, error};
            case Found::Stale:
                // ENOENT means the stale file has already disappeared, which is just as good for
                // the next try.
                if (operations.Unlink(lockPath) != 0 && errno != ENOENT) {
                    return {LockStatus::NotCreated, {}, errno};
                }
                break;
        }
    }
    // Reached when both tries met a stale lock; giving up here keeps programs that compete for the
    // file from looping.
    return {LockStatus::NotCreated, {}, EEXIST};
}

void ReleaseLock(const std::string& dataPath, const LockOwner& self, FileOperations& operations) {
    std::string lockPath = LockFilePath(dataPath);
    LockOwner other;
    int error = 0;
    // The file is read again because another program may have replaced it since; a lock of someone
    // else stays.
    if (Inspect(lockPath, self, other, error, operations) == Found::Ours) {
        operations.Unlink(lockPath);
    }
}

std::string LockHeldQuestion(const std::string& fileName, const LockOwner& other) {
    // The owner's names come from the lock file as UTF-8 and are converted, while fileName is
    // already in code page 932.
    return fileName + " は、ほかのプログラムが開いています。"_j + "\n\n" + "利用者: "_j +
           FromUtf8(other.user) + "\n" + "コンピューター: "_j + FromUtf8(other.host) + "\n" +
           "開いた時刻: "_j + LocalTimeText(other.time) + "\n\n" +
           "読み取り専用で開くと、このファイルへは保存できません。"_j;
}

std::string LockNotCreatedMessage(const std::string& fileName, int error) {
    // The path is built in UTF-8 and converted back, since the name arrives in code page 932.
    return FileFailureMessage(FileFailureFromErrno(error),
                              FromUtf8(LockFilePath(ToUtf8(fileName)))) +
           "\n" + fileName +
           " のロックファイルを作成できませんでした。ほかのプログラムが同時に開いても警告できません。"_j;
}

}  // namespace ledgora
