// Locks at open, recovery copies while changes are unsaved and the offer of left copies.
#include "shell/safety_guard.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "platform/prompter.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "store/lock_file.h"
#include "store/recovery_copy.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Connects documents with their lock files and recovery copies, and asks the user where a choice
// is needed. Opening takes the lock, a document is then given a recovery copy of its own, and that
// copy is rewritten while there are changes to protect. Copies left by an earlier run are offered
// one by one, and a restored document goes on using the copy it came from. Paths are converted
// from UTF-8 before they go into a message.
std::string MessageName(const std::string& path) {
    return FromUtf8(path);
}

void Restore(const LeftRecovery& left, Prompter& prompter,
             const std::function<void(std::unique_ptr<CLedgoraDoc>)>& open) {
    ReadOutcome read = ReadRecoveryCopy(left.copy);
    if (read.status != ReadOutcome::Status::Ok) {
        // A damaged copy is refused like any data file and stays for the user.
        prompter.Notice(FormatErrorMessage());
        return;
    }
    auto doc = std::make_unique<CLedgoraDoc>();
    // A book that was never saved has no path and keeps its noted title; otherwise the title is
    // the bare file name, so "/home/u/a.ldg" gives "a.ldg".
    std::string title =
        left.note.originalPath.empty()
            ? left.note.title
            : FromUtf8(std::filesystem::path(left.note.originalPath).filename().string());
    doc->AdoptBook(std::move(read.book), left.note.originalPath, title);
    // The restored document goes on with the copy it came from until it is saved or closed.
    doc->SetRecoveryCopy(left.copy);
    // Handed over only after the copy is set, so a later AssignRecoveryCopy finds one and leaves
    // it in place.
    open(std::move(doc));
}

}  // namespace

bool LockOpenedDocument(CLedgoraDoc& doc, Prompter& prompter) {
    LockOutcome outcome = doc.LockFile(CurrentLockOwner());
    switch (outcome.status) {
        case LockStatus::Acquired:
            return true;
        case LockStatus::NotCreated:
            prompter.Notice(LockNotCreatedMessage(MessageName(doc.GetPathName()), outcome.error));
            return true;
        case LockStatus::HeldByOther:
            break;
    }
    int answer = prompter.AskChoice(LockHeldQuestion(MessageName(doc.GetPathName()), outcome.other),
                                    {"読み取り専用で開く"_j, "開く"_j, "キャンセル"_j});
    // Answer 0 opens read-only and answer 1 opens for writing despite the other lock. Any other
    // answer returns false.
    if (answer == 0) {
        doc.SetReadOnly(true);
    }
    return answer == 0 || answer == 1;
}

void AssignRecoveryCopy(CLedgoraDoc& doc) {
    // Counts across all documents of this process; with host and process id it keeps the names of
    // their copies apart.
    static int number = 0;
    std::string folder = RecoveryFolder();
    if (folder.empty() || doc.RecoveryCopyOf()) {
        return;
    }
    doc.SetRecoveryCopy(
        NewRecoveryCopy(folder, CurrentLockOwner().host, static_cast<long>(::getpid()), ++number));
}

void WriteRecoveryIfChanged(CLedgoraDoc& doc, Prompter& prompter, bool& failureSaid) {
    if (!doc.NeedsRecoveryCopy()) {
        return;
    }
    LockOwner self = CurrentLockOwner();
    RecoveryNote note =
        doc.MakeRecoveryNote(self.host, self.pid, static_cast<std::int64_t>(std::time(nullptr)));
    SaveOutcome outcome = WriteRecoveryCopy(*doc.RecoveryCopyOf(), doc.GetBook(), note);
    // Only a successful write is marked on the document, so a failed one is tried again at the
    // next call. Success also clears the flag, so a later failure is reported anew.
    if (outcome.Saved()) {
        doc.RecoveryCopyWritten();
        failureSaid = false;
        return;
    }
    if (!failureSaid) {
        prompter.Notice(
            RecoveryFailedMessage(outcome.failure, FromUtf8(doc.RecoveryCopyOf()->DataPath())));
        failureSaid = true;
    }
}

void OfferLeftRecoveries(Prompter& prompter,
                         const std::function<void(std::unique_ptr<CLedgoraDoc>)>& open) {
    std::string folder = RecoveryFolder();
    if (folder.empty()) {
        return;
    }
    for (const LeftRecovery& left : FindLeftRecoveries(folder)) {
        switch (prompter.AskChoice(RecoveryOfferText(left.note),
                                   {"復元する"_j, "破棄する"_j, "後で"_j})) {
            case 0:
                Restore(left, prompter, open);
                break;
            case 1:
                RemoveRecoveryCopy(left.copy);
                break;
            // Any other answer keeps the copy.
            default:
                break;
        }
    }
}

}  // namespace ledgora
