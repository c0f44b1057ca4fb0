// Fuzz target: a recovery copy is a data file with a note beside it. The first two bytes give
// the length of the note; the note either reads (and its text reads back the same) or is
// refused, and the copy is read from disk with the same checks as any data file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "store/book.h"
#include "store/recovery_copy.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr ? base : "/tmp") + "/ledgora-recovery-fuzz-XXXXXX";
        char* made = ::mkdtemp(pattern.data());
        return made != nullptr ? std::string(made) : std::string("/tmp");
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    std::size_t noteSize = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
    std::string_view note(reinterpret_cast<const char*>(data + 2), noteSize);
    std::string_view book(reinterpret_cast<const char*>(data + 2 + noteSize), size - 2 - noteSize);
    if (std::optional<ledgora::RecoveryNote> read = ledgora::ParseRecoveryNote(note)) {
        if (ledgora::ParseRecoveryNote(ledgora::RecoveryNoteText(*read)) != read) {
            std::abort();
        }
        ledgora::RecoveryOfferText(*read);
    }
    ledgora::RecoveryCopy copy{Folder(), "fuzz"};
    { std::ofstream(copy.DataPath(), std::ios::binary | std::ios::trunc) << book; }
    ledgora::ReadOutcome outcome = ledgora::ReadRecoveryCopy(copy);
    if (outcome.status == ledgora::ReadOutcome::Status::Ok) {
        outcome.book->SetSyukeiSequence();
        ledgora::BookFileBytes(*outcome.book);
    }
    return 0;
}
