// Making, naming, listing and rotating the backups beside a data file.
#include "store/backup_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "store/seam_files.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

namespace fs = std::filesystem;

// The suffix is read back as exactly two digits, so a higher number would give names that
// IsBackupStamp doesn't recognize and that would never be rotated.
constexpr int kMaxSequence = 99;
// A backup copy holds a whole data file; no data file comes near this.
constexpr std::size_t kMaxCopyBytes = std::size_t{1} << 31;

// "帳簿.ldg" → {"帳簿", ".ldg"}; a name without a dot has no extension.
std::pair<std::string, std::string> SplitName(const std::string& fileName) {
    std::size_t dot = fileName.rfind('.');
    // Only the last dot splits: "a.b.ldg" gives "a.b" and ".ldg". A name whose only dot comes
    // first, such as ".ldg", is all stem, so the stem isn't left empty.
    if (dot == std::string::npos || dot == 0) {
        return {fileName, ""};
    }
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

bool IsDigits(std::string_view text, std::size_t count) {
    if (text.size() != count) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// "20270102-153012" or "20270102-153012_02" between the stem and the extension.
bool IsBackupStamp(std::string_view stamp) {
    // Drops a two-digit suffix so that both forms go through the same check. Only the digits and
    // the dash are tested, not whether they make a real date.
    if (stamp.size() == 18 && stamp[15] == '_' && IsDigits(stamp.substr(16), 2)) {
        stamp = stamp.substr(0, 15);
    }
    return stamp.size() == 15 && IsDigits(stamp.substr(0, 8), 8) && stamp[8] == '-' &&
           IsDigits(stamp.substr(9), 6);
}

bool IsBackupOf(const std::string& candidate, const std::string& stem,
                const std::string& extension) {
    std::string head = stem + ".";
    std::string tail = extension + ".bak";
    // The length test keeps head and tail from sharing characters. For stem "a" without an
    // extension, "a.bak" starts with "a." and ends with ".bak", but its 5 characters are fewer
    // than the 6 needed; without the test the length computed below would wrap around.
    if (candidate.size() < head.size() + tail.size() || !candidate.starts_with(head) ||
        !candidate.ends_with(tail)) {
        return false;
    }
    // The whole middle part must be a stamp, so a backup of "a.old.ldg" isn't taken for one of
    // "a.ldg".
    return IsBackupStamp(std::string_view(candidate).substr(
        head.size(), candidate.size() - head.size() - tail.size()));
}

// The file a save replaces: a symbolic link is followed, as the save follows it.
std::string ReplacedFile(const std::string& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        // Also resolves a link whose target doesn't exist yet. On an error the path is used as it
        // was given.
        fs::path target = fs::weakly_canonical(path, error);
        if (!error) {
            return target.string();
        }
    }
    return path;
}

// A copy where the file system has no second names for a file.
int CopyFile(const std::string& from, const std::string& to, FileOperations& operations) {
    // Reports failures as errno numbers, with 0 for success, because MakeBackup treats the result
    // like that of a link.
    ReadResult read = ReadWholeFile(from, kMaxCopyBytes, operations);
    if (!read.bytes) {
        return read.error;
    }
    return CreateFileExclusively(to, *read.bytes, 0600, operations);
}

// Errors that rule out a hard link here but not a copy. Any other error is final for MakeBackup,
// except EEXIST, which leads to the next name.
bool NoHardLinks(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == EOPNOTSUPP ||
           error == ENOSYS;
}

// The highest number a backup of this second already has, so that a new one sorts after it
// even when an older one of the same second was removed.
int LastSequence(const fs::path& path, const std::tm& local) {
    std::error_code error;
    int last = 0;
    // Runs through all the numbers instead of stopping at the first free one, because rotation
    // leaves gaps: when only "_02" is left of a second, the result is 2 and the next backup
    // becomes "_03".
    for (int sequence = 1; sequence <= kMaxSequence; ++sequence) {
        if (fs::exists(
                path.parent_path() / BackupFileName(path.filename().string(), local, sequence),
                error)) {
            last = sequence;
        }
    }
    return last;
}

// Makes the backup under the next name of this second; 0 or the errno of the failure.
int MakeBackup(const std::string& file, const std::tm& local, FileOperations& operations,
               std::string& made) {
    fs::path path(file);
    // When number 99 is already taken the loop doesn't run and the result is EEXIST.
    for (int sequence = LastSequence(path, local) + 1; sequence <= kMaxSequence; ++sequence) {
        made = (path.parent_path() / BackupFileName(path.filename().string(), local, sequence))
                   .string();
        int error = operations.LinkPath(file, made) == 0 ? 0 : errno;
        if (error != 0 && NoHardLinks(error)) {
            error = CopyFile(file, made, operations);
        }
        // A name can still be taken between the search above and the link, so only EEXIST moves on
        // to the next number; success and other failures end here.
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

void RemoveOldest(const std::string& file, int keep, FileOperations& operations,
                  BackupOutcome& outcome) {
    std::vector<std::string> backups = ListBackups(file);
    // The list is oldest first, so with 12 backups and keep = 10 the indexes 0 and 1 go. Adding
    // keep on the left avoids an unsigned subtraction that would wrap when there are fewer backups
    // than keep.
    for (std::size_t index = 0; index + static_cast<std::size_t>(keep) < backups.size(); ++index) {
        // A backup that has already vanished counts as removed. Only the first failure is
        // reported, and the loop still tries the rest.
        if (operations.Unlink(backups[index]) != 0 && errno != ENOENT &&
            outcome.failure == FileFailure::None) {
            outcome.failure = FileFailureFromErrno(errno);
            outcome.failedPath = backups[index];
        }
    }
}

}  // namespace

std::string BackupFileName(const std::string& fileName, const std::tm& local, int sequence) {
    auto [stem, extension] = SplitName(fileName);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string name = stem + "." + stamp;
    // The first backup of a second has no suffix and still sorts before "_02", since '.' comes
    // before '_'. The leading zero keeps "_02" before "_10".
    if (sequence > 1) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", sequence);
        name += suffix;
    }
    return name + extension + ".bak";
}

BackupOutcome KeepBackup(const std::string& path, int keep, std::time_t now,
                         FileOperations& operations) {
    BackupOutcome outcome;
    std::string file = ReplacedFile(path);
    std::error_code error;
    if (keep <= 0 || !fs::is_regular_file(file, error)) {
        return outcome;
    }
    std::tm local{};
    localtime_r(&now, &local);
    std::string made;
    // Returns before RemoveOldest, so a failed backup never costs an older one.
    if (int failed = MakeBackup(file, local, operations, made); failed != 0) {
        outcome.failure = FileFailureFromErrno(failed);
        outcome.failedPath = made;
        return outcome;
    }
    // Must be set even if the removal below fails: BackupFailedMessage tells the two failures
    // apart by whether path is empty.
    outcome.path = made;
    RemoveOldest(file, keep, operations, outcome);
    return outcome;
}

std::vector<std::string> ListBackups(const std::string& path) {
    fs::path file(ReplacedFile(path));
    auto [stem, extension] = SplitName(file.filename().string());
    std::vector<std::string> backups;
    std::error_code error;
    // A bare file name has no parent path, so "." is searched; the results are still built from
    // the original parent and stay bare names. If the folder can't be opened, the list is empty.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (IsBackupOf(name, stem, extension) && entry.is_regular_file(error)) {
            backups.push_back((file.parent_path() / name).string());
        }
    }
    // Directory order is unspecified. The names share their stem and have stamps of fixed width,
    // so sorting them as text sorts them by stamp, which RemoveOldest relies on.
    std::sort(backups.begin(), backups.end());
    return backups;
}

std::string BackupFailedMessage(const BackupOutcome& outcome) {
    // The file system's UTF-8 name is converted so that it can be joined to the code page 932
    // texts.
    std::string name = FromUtf8(fs::path(outcome.failedPath).filename().string());
    const std::string& what =
        outcome.path.empty() ? "バックアップを作成できませんでした。ファイルは保存しました。"_j
                             : "古いバックアップを削除できませんでした。ファイルは保存しました。"_j;
    return what + "\n" + FileFailureMessage(outcome.failure, name);
}

}  // namespace ledgora
