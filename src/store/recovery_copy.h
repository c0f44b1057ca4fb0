// Recovery copies: while a document has unsaved changes its whole book is written now and then
// under the user's data folder, so that a crash or power cut loses at most a few minutes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/atomic_save.h"
#include "store/document_file.h"
#include "store/file_operations.h"

namespace ledgora {

// What the note beside a recovery copy says about it.
struct RecoveryNote {
    std::string originalPath;  // empty for an untitled document
    std::string title;         // the document's title (code page 932)
    std::string host;
    long pid = 0;
    std::int64_t time = 0;  // when the copy was written, seconds since 1970
    bool operator==(const RecoveryNote&) const = default;
};

std::string RecoveryNoteText(const RecoveryNote& note);
// The note in the bytes; nothing for bytes that are not a whole note.
std::optional<RecoveryNote> ParseRecoveryNote(std::string_view text);

// "$XDG_DATA_HOME/ledgora/recovery", else "$HOME/.local/share/ledgora/recovery"; empty when
// neither names an absolute folder. The reader of the environment is a parameter for tests.
std::string RecoveryFolder(const std::function<const char*(const char*)>& environment = nullptr);

// One document's copy: "<folder>/<id>.ldg" and its note "<folder>/<id>.note".
struct RecoveryCopy {
    std::string folder;
    std::string id;
    std::string DataPath() const { return folder + "/" + id + ".ldg"; }
    std::string NotePath() const { return folder + "/" + id + ".note"; }
};

// A name no other document of this or another program uses: host, process id and a number.
RecoveryCopy NewRecoveryCopy(const std::string& folder, const std::string& host, long pid,
                             int number);

class Book;

// Writes the book and then the note, each with the safe writer, creating the folders (only the
// user may read them). The book is streamed into the copy as a save streams it, never held
// whole in memory. On failure the previous copy, if any, is left whole.
SaveOutcome WriteRecoveryCopy(const RecoveryCopy& copy, const Book& book, const RecoveryNote& note,
                              FileOperations& operations = SystemFileOperations());
// Removes the note first, so that a half-removed copy is never offered.
void RemoveRecoveryCopy(const RecoveryCopy& copy,
                        FileOperations& operations = SystemFileOperations());

struct LeftRecovery {
    RecoveryCopy copy;
    RecoveryNote note;
};
// The copies left by programs of this host that are no longer running, oldest first; a copy
// without a readable note is left alone for the user.
std::vector<LeftRecovery> FindLeftRecoveries(const std::string& folder,
                                             FileOperations& operations = SystemFileOperations());

// A recovery copy could not be written: the data file is untouched, the changes not yet safe.
std::string RecoveryFailedMessage(FileFailure failure, const std::string& copyName);

// Reads a copy with the same checks as any data file; a damaged one is refused and kept.
ReadOutcome ReadRecoveryCopy(const RecoveryCopy& copy);

// "前回、保存されずに終了した変更があります。" with the file name and the time of the copy.
std::string RecoveryOfferText(const RecoveryNote& note);

}  // namespace ledgora
