// The system's file operations behind the save seam.
#include "store/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ledgora {

// Carries out the file operations of a save by passing them to Linux system calls and returning
// what those return, with errno left for the caller. A descriptor from one of the open calls is
// the caller's to close. Link and SyncFolder combine several calls, so they decide which errno
// survives.
int FileOperations::OpenUnnamed(const std::string& folder, mode_t mode) {
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int FileOperations::OpenNamed(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
}

ssize_t FileOperations::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileOperations::Fsync(int fd) {
    return ::fsync(fd);
}

// Linking through the descriptor's entry in /proc needs no privilege; AT_EMPTY_PATH, tried
// where /proc is missing, needs it.
int FileOperations::Link(int fd, const std::string& path) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    // ENOENT is what a missing /proc gives, so it alone leads on to the second way. Other errors,
    // such as EEXIST, go back at once.
    if (errno != ENOENT) {
        return -1;
    }
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
}

int FileOperations::Close(int fd) {
    return ::close(fd);
}

int FileOperations::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileOperations::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

int FileOperations::SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    int result = ::fsync(fd);
    // close may overwrite errno, so the value fsync left is kept across it.
    int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

int FileOperations::LinkPath(const std::string& existing, const std::string& path) {
    return ::link(existing.c_str(), path.c_str());
}

int FileOperations::OpenRead(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a writer on a FIFO; O_NOFOLLOW refuses a symbolic
    // link as the last part of the path.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
}

ssize_t FileOperations::Read(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}

int FileOperations::MakeFolder(const std::string& path, mode_t mode) {
    return ::mkdir(path.c_str(), mode);
}

FileOperations& SystemFileOperations() {
    static FileOperations operations;
    return operations;
}

}  // namespace ledgora
