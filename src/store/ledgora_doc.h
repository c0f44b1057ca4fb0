// A document: one open data file, its book, its title and its modified flag.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "store/backup_files.h"
#include "store/book.h"
#include "store/edit_history.h"
#include "store/file_operations.h"
#include "store/file_stamp.h"
#include "store/lock_file.h"
#include "store/recovery_copy.h"

namespace ledgora {

class Prompter;

// Document type strings of the program, in the order of the framework's resource string.
struct DocumentType {
    static const std::string& DocName();           // "Ledgor"
    static const std::string& FilterLabel();       // "Ledgor Files (*.ldg)"
    static const std::string& DefaultExtension();  // ".LDG"
    static const std::string& RegisteredType();    // "Ledgora.Document"
    static const std::string& Description();       // "Ledgor Document"
};

class CLedgoraDoc {
public:
    CLedgoraDoc();
    // A document leaves no lock and no recovery copy behind when it closes.
    ~CLedgoraDoc();
    CLedgoraDoc(const CLedgoraDoc&) = delete;
    CLedgoraDoc& operator=(const CLedgoraDoc&) = delete;

    Book& GetBook() { return *book_; }
    const Book& GetBook() const { return *book_; }

    // Reads the file into a new book; on failure shows the message and keeps this document.
    bool OnOpenDocument(const std::string& path, Prompter& prompter);
    // Writes the whole book atomically, asking first when the file changed since it was read
    // or last saved; on failure shows the message with its cause, and nothing changes.
    bool OnSaveDocument(const std::string& path, Prompter& prompter,
                        FileOperations& operations = SystemFileOperations());

    // Backups kept at each save (0: none) and whether a failure to make one was said already.
    void SetBackupCount(int count) { backupCount_ = count; }
    int BackupCount() const { return backupCount_; }
    // Opened read-only (another program holds the file): a save over the file is refused.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool IsReadOnly() const { return readOnly_; }
    // Where the document was opened or saved, the data file's lock taken then.
    void SetPathName(const std::string& path) { path_ = path; }

    // --- The lock and the recovery copy, which the program takes (the command line does not) ---

    // Takes the lock beside the document's file; the document keeps a lock it took until it
    // closes or is saved under another name.
    LockOutcome LockFile(const LockOwner& self);
    void ReleaseLock();
    // Where the document writes its recovery copy; set by the program.
    void SetRecoveryCopy(std::optional<RecoveryCopy> copy) { recovery_ = std::move(copy); }
    const std::optional<RecoveryCopy>& RecoveryCopyOf() const { return recovery_; }
    // The book changed since the last recovery copy was written (or the document read or saved).
    bool NeedsRecoveryCopy() const;
    // The note of a recovery copy of the document as it is now.
    RecoveryNote MakeRecoveryNote(const std::string& host, long pid, std::int64_t time) const;
    // The copy of the current state was written.
    void RecoveryCopyWritten() { recoveryVersion_ = ChangeVersion(); }
    void RemoveRecoveryCopy();
    // Takes a book read from a recovery copy or a backup: it is modified, under the given path
    // (empty: untitled, keeping the title) and title.
    void AdoptBook(std::unique_ptr<Book> book, const std::string& path, const std::string& title);

    bool IsModified() const { return modified_; }
    // Set by changes that mark the document themselves (settings), which makes the user step
    // they belong to one that undo can take back.
    void SetModifiedFlag(bool modified);

    // The undo history of the document, shared by all its windows.
    EditHistory& History() { return history_; }
    const EditHistory& History() const { return history_; }
    // One step back or forward; the document is unmodified exactly at the saved state, and the
    // book's pending flag is set so that the screens redraw and other windows close.
    StepOutcome Undo();
    StepOutcome Redo();

    // The screen update step: rebuild the aggregation order when the dictionary changed, and in
    // the entry and edit screens move the book's pending changes into the modified flag.
    void UpdateFromBook(bool entryOrEditScreen);

    const std::string& GetPathName() const { return path_; }
    // The title (code page 932): the file name of an opened document, "Ledgor1" … for an untitled
    // one.
    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The document keeps its book but no longer belongs to the file it was read from: an
    // untitled document with this title, saved under a name the user chooses.
    void DetachFromFile(const std::string& title);

private:
    bool ChangedSinceReadOrSaved(const std::string& path) const;
    void SayBackupFailure(const BackupOutcome& backup, Prompter& prompter);
    // Changes with every change of the book and every undo and redo.
    std::uint64_t ChangeVersion() const;
    bool KeepOriginal(Prompter& prompter) const;

    std::unique_ptr<Book> book_;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    std::optional<FileStamp> stamp_;  // the file as this document last read or wrote it
    // The file holds bytes after the data that a save would drop: the first save over it
    // keeps the file as it was, as a copy beside it.
    bool keepOriginalAtSave_ = false;
    EditHistory history_;
    int backupCount_ = kDefaultBackupCount;
    bool backupFailureSaid_ = false;
    bool readOnly_ = false;
    std::optional<LockOwner> lockOwner_;  // the lock this document took on lockedPath_
    std::string lockedPath_;
    std::optional<RecoveryCopy> recovery_;
    std::uint64_t recoveryVersion_ = 0;
};

// Groups what happens during its lifetime into one undo step of the document.
class EditStep {
public:
    // A user command names its step and makes it one (userChange); a key or click only names
    // the step it may turn out to be.
    EditStep(CLedgoraDoc& doc, const std::string& name, bool userChange = true)
        : history_(doc.History()) {
        history_.BeginStep(name, userChange);
    }
    ~EditStep() { history_.EndStep(); }
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    EditHistory& history_;
};

}  // namespace ledgora
