// Open, save and the modified flag of a document.
#include "store/ledgora_doc.h"

#include <ctime>
#include <filesystem>

#include "platform/prompter.h"
#include "store/document_file.h"
#include "store/original_copy.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The file name as the messages show it, in code page 932.
std::string MessageName(const std::string& path) {
    return FromUtf8(path);
}

// The title of an opened document: its file name, in code page 932.
std::string FileNameOf(const std::string& path) {
    return FromUtf8(std::filesystem::path(path).filename().string());
}

// A file refused by a named check shows the check's tag before the format message.
std::string FormatErrorText(const std::vector<std::string>& diagnostic) {
    std::string text;
    for (const std::string& message : diagnostic) {
        text += message + "\n";
    }
    return text + FormatErrorMessage();
}

}  // namespace

const std::string& DocumentType::DocName() {
    return "Ledgor"_j;
}
const std::string& DocumentType::FilterLabel() {
    return "Ledgor Files (*.ldg)"_j;
}
const std::string& DocumentType::DefaultExtension() {
    return ".LDG"_j;
}
const std::string& DocumentType::RegisteredType() {
    return "Ledgora.Document"_j;
}
const std::string& DocumentType::Description() {
    return "Ledgor Document"_j;
}

CLedgoraDoc::CLedgoraDoc() : book_(std::make_unique<Book>()) {
    history_.Attach(*book_);
}

CLedgoraDoc::~CLedgoraDoc() {
    ReleaseLock();
    RemoveRecoveryCopy();
}

LockOutcome CLedgoraDoc::LockFile(const LockOwner& self) {
    ReleaseLock();
    LockOutcome outcome = AcquireLock(path_, self);
    if (outcome.status == LockStatus::Acquired) {
        lockOwner_ = self;
        lockedPath_ = path_;
    }
    return outcome;
}

void CLedgoraDoc::ReleaseLock() {
    if (lockOwner_) {
        ledgora::ReleaseLock(lockedPath_, *lockOwner_);
        lockOwner_.reset();
    }
}

std::uint64_t CLedgoraDoc::ChangeVersion() const {
    return book_->ChangeCount() + static_cast<std::uint64_t>(history_.UndoCount()) * 1000003u +
           static_cast<std::uint64_t>(history_.RedoCount()) * 998244353u;
}

bool CLedgoraDoc::NeedsRecoveryCopy() const {
    return modified_ && recovery_ && ChangeVersion() != recoveryVersion_;
}

RecoveryNote CLedgoraDoc::MakeRecoveryNote(const std::string& host, long pid,
                                           std::int64_t time) const {
    return {path_, title_, host, pid, time};
}

void CLedgoraDoc::RemoveRecoveryCopy() {
    if (recovery_) {
        ledgora::RemoveRecoveryCopy(*recovery_);
    }
    recoveryVersion_ = 0;
}

void CLedgoraDoc::AdoptBook(std::unique_ptr<Book> book, const std::string& path,
                            const std::string& title) {
    book_ = std::move(book);
    history_.Attach(*book_);
    history_.MarkUnsaved();
    path_ = path;
    title_ = title;
    modified_ = true;
    stamp_ = path.empty() ? std::nullopt : StampOfFile(path);
}

void CLedgoraDoc::SetModifiedFlag(bool modified) {
    modified_ = modified;
    if (modified) {
        history_.NoteModification();
    }
}

StepOutcome CLedgoraDoc::Undo() {
    StepOutcome outcome = history_.Undo();
    if (outcome.done) {
        modified_ = !history_.IsAtSavedState();
        book_->MarkRestored();
    }
    return outcome;
}

StepOutcome CLedgoraDoc::Redo() {
    StepOutcome outcome = history_.Redo();
    if (outcome.done) {
        modified_ = !history_.IsAtSavedState();
        book_->MarkRestored();
    }
    return outcome;
}

bool CLedgoraDoc::OnOpenDocument(const std::string& path, Prompter& prompter) {
    RemoveLeftoverTemporaries(path);
    ReadOutcome outcome = ReadBookFile(path);
    switch (outcome.status) {
        case ReadOutcome::Status::FormatError:
            prompter.Warning(FormatErrorText(outcome.diagnostic));
            return false;
        case ReadOutcome::Status::FileError:
            prompter.Warning(FileFailureMessage(outcome.failure, MessageName(path)));
            return false;
        case ReadOutcome::Status::Ok:
            break;
    }
    book_ = std::move(outcome.book);
    history_.Attach(*book_);
    path_ = path;
    title_ = FileNameOf(path);
    modified_ = false;
    stamp_ = outcome.stamp;
    keepOriginalAtSave_ = outcome.trailingBytes > 0;
    if (keepOriginalAtSave_) {
        prompter.Notice(TrailingBytesMessage(MessageName(path), outcome.trailingBytes));
    }
    return true;
}

void CLedgoraDoc::DetachFromFile(const std::string& title) {
    path_.clear();
    title_ = title;
    stamp_.reset();
    modified_ = false;
}

bool CLedgoraDoc::OnSaveDocument(const std::string& path, Prompter& prompter,
                                 FileOperations& operations) {
    if (ChangedSinceReadOrSaved(path) &&
        !prompter.AskYesNo(ChangedOnDiskQuestion(MessageName(path)))) {
        return false;
    }
    if (readOnly_ && path == path_) {
        prompter.Notice(ReadOnlySaveMessage(MessageName(path)));
        return false;
    }
    // A file whose trailing bytes a save drops is kept whole first; that copy is its backup.
    bool keepOriginal = keepOriginalAtSave_ && path == path_;
    if (keepOriginal && !KeepOriginal(prompter)) {
        return false;
    }
    BackupOutcome backup = keepOriginal
                               ? BackupOutcome{}
                               : KeepBackup(path, backupCount_, std::time(nullptr), operations);
    SaveOutcome outcome = WriteFileAtomically(path, BookFileContent(*book_), operations);
    if (!outcome.Saved()) {
        // The file is as it was, so the backup just made of it is no backup of anything.
        if (!backup.path.empty()) {
            operations.Unlink(backup.path);
        }
        prompter.Warning(SaveFailedMessage(outcome.failure, MessageName(path)));
        return false;
    }
    SayBackupFailure(backup, prompter);
    RemoveRecoveryCopy();
    if (outcome.folderNotSynced) {
        prompter.Warning(FolderNotSyncedMessage(MessageName(path)));
    }
    bool moved = path != path_;
    path_ = path;
    title_ = FileNameOf(path);
    modified_ = false;
    history_.MarkSaved();
    stamp_ = StampOfFile(path);
    if (moved) {
        // Saved under another name: the document holds that file now, read-only no longer.
        readOnly_ = false;
        if (lockOwner_) {
            LockOwner self = *lockOwner_;
            self.time = static_cast<std::int64_t>(std::time(nullptr));
            LockFile(self);
        }
    }
    keepOriginalAtSave_ = false;
    return true;
}

// Before the bytes after the data are dropped, the file is kept as it was; without that copy
// nothing is replaced.
bool CLedgoraDoc::KeepOriginal(Prompter& prompter) const {
    std::optional<std::string> copy = KeepOriginalCopy(path_);
    if (!copy) {
        prompter.Notice(OriginalNotKeptMessage(MessageName(path_)));
        return false;
    }
    prompter.Notice(OriginalKeptMessage(MessageName(*copy)));
    return true;
}

// A failure to keep a backup is said once, until a backup is made again.
void CLedgoraDoc::SayBackupFailure(const BackupOutcome& backup, Prompter& prompter) {
    if (backup.failure == FileFailure::None) {
        backupFailureSaid_ = false;
        return;
    }
    if (!backupFailureSaid_) {
        prompter.Notice(BackupFailedMessage(backup));
        backupFailureSaid_ = true;
    }
}

// Another program (or another copy of this one) wrote the file this document last read or saved.
bool CLedgoraDoc::ChangedSinceReadOrSaved(const std::string& path) const {
    if (path != path_ || !stamp_) {
        return false;
    }
    std::optional<FileStamp> now = StampOfFile(path);
    return now && *now != *stamp_;
}

void CLedgoraDoc::UpdateFromBook(bool entryOrEditScreen) {
    book_->SetSyukeiSequence();
    if (entryOrEditScreen && book_->IsModified()) {
        history_.SettleOutsideStep();
        modified_ = !history_.IsAtSavedState();
        book_->ClearModified();
    }
}

}  // namespace ledgora
