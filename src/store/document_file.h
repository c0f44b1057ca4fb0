// Reading a data file into a book and writing one atomically.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

#include "store/file_failure.h"

namespace ledgora {

class Book;

struct ReadOutcome {
    enum class Status { Ok, FileError, FormatError } status = Status::Ok;
    FileFailure failure = FileFailure::None;  // for FileError
    std::unique_ptr<Book> book;               // for Ok: the whole file, nothing else
};

// Opens the file for reading with writing by others refused, and reads it into a new book.
// A file of length 0 gives a new book.
ReadOutcome ReadBookFile(const std::string& path);

// The bytes of the whole data file of a book.
std::string BookFileBytes(const Book& book);

// Low-level write used by the atomic writer; tests replace it to fail part-way.
using WriteFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Writes a temporary file beside the target, flushes it to disk, renames it over the target
// (keeping the target's permissions) and flushes the folder. On failure the target is as it
// was and the cause is returned.
FileFailure WriteFileAtomically(const std::string& path, const std::string& bytes,
                                const WriteFunction& write = nullptr);

}  // namespace ledgora
