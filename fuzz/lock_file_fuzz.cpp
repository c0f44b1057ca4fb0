// Fuzz target: any bytes read as a lock file either name an owner, whose lock file text reads
// back as the same owner and whose question can be built, or are refused as garbled; the lock
// taken beside a data file with those bytes in its lock file never ends the program.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "store/lock_file.h"

namespace {

// A folder of its own for the lock taken beside a data file that does not exist.
const std::string& Folder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr ? base : "/tmp") + "/ledgora-lock-fuzz-XXXXXX";
        char* made = ::mkdtemp(pattern.data());
        return made != nullptr ? std::string(made) : std::string("/tmp");
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::optional<ledgora::LockOwner> owner = ledgora::ParseLockFile(bytes)) {
        if (ledgora::ParseLockFile(ledgora::LockFileText(*owner)) != owner) {
            std::abort();
        }
        ledgora::LockHeldQuestion("book.ldg", *owner);
    }
    std::string dataPath = Folder() + "/book.ldg";
    { std::ofstream(ledgora::LockFilePath(dataPath), std::ios::binary | std::ios::trunc) << bytes; }
    static const ledgora::LockOwner self = ledgora::CurrentLockOwner();
    ledgora::LockOutcome outcome = ledgora::AcquireLock(dataPath, self);
    if (outcome.status == ledgora::LockStatus::Acquired) {
        ledgora::ReleaseLock(dataPath, self);
    }
    return 0;
}
