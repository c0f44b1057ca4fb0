// File access of the document: shared-read open, whole-file parse, atomic replace.
#include "store/document_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "store/book.h"

namespace ledgora {
namespace {

// Closes a descriptor when the scope ends.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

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
    if (size > 0) {
        try {
            ArchiveReader reader(fd, size);
            book->Load(reader);
        } catch (const FormatError&) {
            outcome.status = ReadOutcome::Status::FormatError;
            return outcome;
        } catch (const ReadError&) {
            return FileError(EIO);
        }
    }
    outcome.book = std::move(book);
    return outcome;
}

FileFailure WriteAll(int fd, const std::string& bytes, const WriteFunction& write) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write ? write(fd, bytes.data() + done, bytes.size() - done)
                          : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return FileFailureFromErrno(n < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(n);
    }
    return FileFailure::None;
}

// The file that a save replaces: the target of a symbolic link rather than the link.
std::string ResolveTarget(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        auto resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            return resolved.string();
        }
    }
    return path;
}

// Permissions of the replaced file, or the usual ones for a new file.
mode_t TargetMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden name beside the target for mkstemp, as "folder/.books.ldg.XXXXXX".
std::string TemporaryPattern(const std::string& target) {
    std::filesystem::path targetPath(target);
    std::string name = ".";
    name.append(targetPath.filename().string());
    name.append(".XXXXXX");
    return (targetPath.parent_path() / name).string();
}

void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

FileFailure WriteTemporary(int fd, const std::string& bytes, mode_t mode,
                           const WriteFunction& write) {
    FileFailure failure = WriteAll(fd, bytes, write);
    if (failure != FileFailure::None) {
        return failure;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        return FileFailureFromErrno(errno);
    }
    return FileFailure::None;
}

}  // namespace

ReadOutcome ReadBookFile(const std::string& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return FileError(errno);
    }
    if (::flock(file.get(), LOCK_SH | LOCK_NB) != 0) {
        return FileError(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return FileError(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    return ParseOpenFile(file.get(), static_cast<std::uint64_t>(info.st_size));
}

std::string BookFileBytes(const Book& book) {
    std::string bytes;
    ArchiveWriter writer(bytes);
    book.Serialize(writer);
    return bytes;
}

FileFailure WriteFileAtomically(const std::string& path, const std::string& bytes,
                                const WriteFunction& write) {
    std::string target = ResolveTarget(path);
    std::string pattern = TemporaryPattern(target);
    FileHandle temp(::mkstemp(pattern.data()));
    if (temp.get() < 0) {
        return FileFailureFromErrno(errno);
    }
    FileFailure failure = WriteTemporary(temp.get(), bytes, TargetMode(target), write);
    if (failure == FileFailure::None && ::close(temp.Release()) != 0) {
        failure = FileFailureFromErrno(errno);
    }
    if (failure == FileFailure::None && ::rename(pattern.c_str(), target.c_str()) != 0) {
        failure = FileFailureFromErrno(errno);
    }
    if (failure != FileFailure::None) {
        ::unlink(pattern.c_str());
        return failure;
    }
    SyncFolder(target);
    return FileFailure::None;
}

}  // namespace ledgora
