// The lock file beside an open data file: who holds the file open, taken at open, removed at
// close, so that a second program (another login, another computer) is warned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_operations.h"

namespace ledgora {

struct LockOwner {
    std::string user;  // as the system names them (UTF-8)
    std::string host;
    long pid = 0;
    std::int64_t time = 0;  // seconds since 1970
    bool operator==(const LockOwner&) const = default;
};

// "帳簿.ldg" → ".帳簿.ldg.lock" in the same folder.
std::string LockFilePath(const std::string& dataPath);
std::string LockFileText(const LockOwner& owner);
// The owner a lock file names; nothing for bytes that are not a whole lock file.
std::optional<LockOwner> ParseLockFile(std::string_view text);
// This process, now.
LockOwner CurrentLockOwner();

enum class LockStatus {
    Acquired,     // the lock file is ours
    HeldByOther,  // another live program holds it: ask the user
    NotCreated,   // the folder refuses the lock file (read-only, full): open anyway and say so
};

struct LockOutcome {
    LockStatus status = LockStatus::Acquired;
    LockOwner other;  // for HeldByOther
    int error = 0;    // errno for NotCreated
};

// Takes the lock. A lock left by a process of this host that is gone, or a garbled one, is
// replaced without a word.
LockOutcome AcquireLock(const std::string& dataPath, const LockOwner& self,
                        FileOperations& operations = SystemFileOperations());
// Removes the lock file when it is still ours.
void ReleaseLock(const std::string& dataPath, const LockOwner& self,
                 FileOperations& operations = SystemFileOperations());

// The process no longer runs on this host (a lock or recovery copy it left is stale).
bool IsProcessGone(const std::string& host, long pid);

// The question when another program holds the file:
// "<file> は、<user> さん（<host>）が <time> から開いています。"…
std::string LockHeldQuestion(const std::string& fileName, const LockOwner& other);
// "ロックファイルを作成できませんでした。" with the cause.
std::string LockNotCreatedMessage(const std::string& fileName, int error);

}  // namespace ledgora
