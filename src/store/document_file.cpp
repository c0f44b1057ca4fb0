// File access of the document: shared-read open and whole-file parse.
#include "store/document_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "store/book.h"

namespace ledgora {
namespace {

// Closes a descriptor when the scope ends.
class FileHandle {
public:
    // Takes over the descriptor. A negative one from a failed open is accepted, and the destructor
    // then closes nothing.
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice, perhaps after the number had been reused for
    // another file.
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

ReadOutcome FileError(int error) {
    ReadOutcome outcome;
    outcome.status = ReadOutcome::Status::FileError;
    outcome.failure = FileFailureFromErrno(error);
    return outcome;
}

ReadOutcome ParseOpenFile(int fd, std::uint64_t size) {
    ReadOutcome outcome;
    auto book = std::make_unique<Book>();
    // An empty file skips the reader and yields the fresh book with status Ok.
    if (size > 0) {
        try {
            ArchiveReader reader(fd, size);
            book->Load(reader);
            outcome.trailingBytes = reader.Remaining();
        } catch (const DiagnosedFormatError& error) {
            // Handlers are tried in order, so this one stands ahead of the plain FormatError to
            // keep the messages. The half-loaded book is dropped on return.
            outcome.status = ReadOutcome::Status::FormatError;
            outcome.diagnostic = error.messages();
            return outcome;
        } catch (const FormatError&) {
            outcome.status = ReadOutcome::Status::FormatError;
            return outcome;
        } catch (const ReadError&) {
            // The error's own cause is not passed on; EIO ends up as FileFailure::Unknown.
            return FileError(EIO);
        }
    }
    outcome.book = std::move(book);
    return outcome;
}

}  // namespace

// Opened without waiting, so that a named pipe or a device cannot hold the program; only a
// regular file is then read, in blocking mode.
ReadOutcome ReadBookFile(const std::string& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        return FileError(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return FileError(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    // Clearing the flags ends non-blocking mode. LOCK_NB makes a conflicting lock fail at once
    // with EWOULDBLOCK, reported as a sharing violation, instead of waiting. The lock lasts until
    // the handle closes on return.
    if (::fcntl(file.get(), F_SETFL, 0) != 0 || ::flock(file.get(), LOCK_SH | LOCK_NB) != 0) {
        return FileError(errno);
    }
    ReadOutcome outcome = ParseOpenFile(file.get(), static_cast<std::uint64_t>(info.st_size));
    // Taken from the open descriptor, not the path, so it describes the file that was read even if
    // the path has since been given to another.
    outcome.stamp = FileStamp::Of(info);
    return outcome;
}

// The book is captured by reference and serialized only when the result is called, so it must
// outlive the result, and changes made in between are written too.
FileContent BookFileContent(const Book& book) {
    return [&book](ArchiveWriter& out) { book.Serialize(out); };
}

std::string BookFileBytes(const Book& book) {
    std::string bytes;
    ArchiveWriter writer(bytes);
    book.Serialize(writer);
    return bytes;
}

}  // namespace ledgora
