// A document: one open data file, its book, its title and its modified flag.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "store/book.h"
#include "store/file_operations.h"
#include "store/file_stamp.h"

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

    Book& GetBook() { return *book_; }
    const Book& GetBook() const { return *book_; }

    // Reads the file into a new book; on failure shows the message and keeps this document.
    bool OnOpenDocument(const std::string& path, Prompter& prompter);
    // Writes the whole book atomically, asking first when the file changed since it was read
    // or last saved; on failure shows the message with its cause, and nothing changes.
    bool OnSaveDocument(const std::string& path, Prompter& prompter,
                        FileOperations& operations = SystemFileOperations());

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified) { modified_ = modified; }

    // The screen update step: rebuild the aggregation order when the dictionary changed, and in
    // the entry and edit screens move the book's pending changes into the modified flag.
    void UpdateFromBook(bool entryOrEditScreen);

    const std::string& GetPathName() const { return path_; }
    // The title (code page 932): the file name of an opened document, "Ledgor1" … for an untitled
    // one.
    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

private:
    bool ChangedSinceReadOrSaved(const std::string& path) const;
    bool KeepOriginal(Prompter& prompter) const;

    std::unique_ptr<Book> book_;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    std::optional<FileStamp> stamp_;  // the file as this document last read or wrote it
    // The file holds bytes after the data that a save would drop: the first save over it
    // keeps the file as it was, as a copy beside it.
    bool keepOriginalAtSave_ = false;
};

}  // namespace ledgora
