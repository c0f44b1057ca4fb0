// Reading a data file into a book, and the bytes a book is saved as.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/atomic_save.h"
#include "store/file_failure.h"
#include "store/file_stamp.h"

namespace ledgora {

class Book;

struct ReadOutcome {
    enum class Status { Ok, FileError, FormatError } status = Status::Ok;
    FileFailure failure = FileFailure::None;  // for FileError
    std::vector<std::string> diagnostic;      // for FormatError: the broken condition's tag
    std::unique_ptr<Book> book;               // for Ok: the whole file, nothing else
    std::optional<FileStamp> stamp;           // for Ok: the file as it was read
    std::uint64_t trailingBytes = 0;          // for Ok: bytes after the data, not read
};

// Opens the file for reading with writing by others refused, and reads it into a new book.
// A file of length 0 gives a new book; anything but a regular file is refused at once.
ReadOutcome ReadBookFile(const std::string& path);

// The bytes of the whole data file of a book.
std::string BookFileBytes(const Book& book);
// The same bytes, written block by block into the safe writer as they are made.
FileContent BookFileContent(const Book& book);

}  // namespace ledgora
