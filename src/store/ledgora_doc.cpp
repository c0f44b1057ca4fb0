// Open, save and the modified flag of a document.
#include "store/ledgora_doc.h"

#include <filesystem>

#include "platform/prompter.h"
#include "store/document_file.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The file name as the messages show it, in code page 932.
std::string MessageName(const std::string& path) { return FromUtf8(path); }

// The title of an opened document: its file name, in code page 932.
std::string FileNameOf(const std::string& path) {
    return FromUtf8(std::filesystem::path(path).filename().string());
}

}  // namespace

const std::string& DocumentType::DocName() { return "Ledgor"_j; }
const std::string& DocumentType::FilterLabel() { return "Ledgor Files (*.ldg)"_j; }
const std::string& DocumentType::DefaultExtension() { return ".LDG"_j; }
const std::string& DocumentType::RegisteredType() { return "Ledgora.Document"_j; }
const std::string& DocumentType::Description() { return "Ledgor Document"_j; }

CLedgoraDoc::CLedgoraDoc() : book_(std::make_unique<Book>()) {}

bool CLedgoraDoc::OnOpenDocument(const std::string& path, Prompter& prompter) {
    ReadOutcome outcome = ReadBookFile(path);
    switch (outcome.status) {
        case ReadOutcome::Status::FormatError:
            prompter.Notice(FormatErrorMessage());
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
    return true;
}

bool CLedgoraDoc::OnSaveDocument(const std::string& path, Prompter& prompter) {
    FileFailure failure = WriteFileAtomically(path, BookFileBytes(*book_));
    if (failure != FileFailure::None) {
        prompter.Notice(SaveFailedMessage());
        return false;
    }
    path_ = path;
    title_ = FileNameOf(path);
    modified_ = false;
    return true;
}

void CLedgoraDoc::UpdateFromBook(bool entryOrEditScreen) {
    book_->SetSyukeiSequence();
    if (entryOrEditScreen && book_->IsModified()) {
        SetModifiedFlag(true);
        book_->ClearModified();
    }
}

}  // namespace ledgora
