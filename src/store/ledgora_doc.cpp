// Open, save and the modified flag of a document.
#include "store/ledgora_doc.h"

#include <filesystem>

#include "archive/archive_writer.h"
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

CLedgoraDoc::CLedgoraDoc() : book_(std::make_unique<Book>()) {}

bool CLedgoraDoc::OnOpenDocument(const std::string& path, Prompter& prompter) {
    RemoveLeftoverTemporaries(path);
    ReadOutcome outcome = ReadBookFile(path);
    switch (outcome.status) {
        case ReadOutcome::Status::FormatError:
            prompter.Notice(FormatErrorText(outcome.diagnostic));
            return false;
        case ReadOutcome::Status::FileError:
            prompter.Notice(FileFailureMessage(outcome.failure, MessageName(path)));
            return false;
        case ReadOutcome::Status::Ok:
            break;
    }
    book_ = std::move(outcome.book);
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

bool CLedgoraDoc::OnSaveDocument(const std::string& path, Prompter& prompter,
                                 FileOperations& operations) {
    if (ChangedSinceReadOrSaved(path) &&
        !prompter.AskYesNo(ChangedOnDiskQuestion(MessageName(path)))) {
        return false;
    }
    if (keepOriginalAtSave_ && path == path_ && !KeepOriginal(prompter)) {
        return false;
    }
    const Book& book = *book_;
    SaveOutcome outcome = WriteFileAtomically(
        path, [&book](ArchiveWriter& out) { book.Serialize(out); }, operations);
    if (!outcome.Saved()) {
        prompter.Notice(SaveFailedMessage(outcome.failure, MessageName(path)));
        return false;
    }
    if (outcome.folderNotSynced) {
        prompter.Notice(FolderNotSyncedMessage(MessageName(path)));
    }
    path_ = path;
    title_ = FileNameOf(path);
    modified_ = false;
    stamp_ = StampOfFile(path);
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
        SetModifiedFlag(true);
        book_->ClearModified();
    }
}

}  // namespace ledgora
