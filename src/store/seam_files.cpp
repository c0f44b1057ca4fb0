// Reading and creating small whole files through the file-operations seam.
#include "store/seam_files.h"

#include <cerrno>
#include <filesystem>

namespace ledgora {
namespace {

// Writes every byte, returning 0 or the errno of the failed call (ENOSPC for a short write
// that makes no progress).
int WriteAll(int fd, const std::string& bytes, FileOperations& operations) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = operations.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : ENOSPC;
        }
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Closes the descriptor and keeps the first error.
int CloseKeeping(int fd, int error, FileOperations& operations) {
    int closed = operations.Close(fd) == 0 ? 0 : errno;
    return error != 0 ? error : closed;
}

int CreateNamed(const std::string& path, const std::string& bytes, mode_t mode,
                FileOperations& operations) {
    int fd = operations.OpenNamed(path, mode);
    if (fd < 0) {
        return errno;
    }
    int error = WriteAll(fd, bytes, operations);
    if (error == 0 && operations.Fsync(fd) != 0) {
        error = errno;
    }
    error = CloseKeeping(fd, error, operations);
    if (error != 0) {
        operations.Unlink(path);
    }
    return error;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::size_t limit, FileOperations& operations) {
    int fd = operations.OpenRead(path);
    if (fd < 0) {
        return {std::nullopt, errno};
    }
    std::string bytes;
    char buffer[4096];
    int error = 0;
    while (true) {
        ssize_t got = operations.Read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            error = EFBIG;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    operations.Close(fd);
    if (error != 0) {
        return {std::nullopt, error};
    }
    return {std::move(bytes), 0};
}

int CreateFileExclusively(const std::string& path, const std::string& bytes, mode_t mode,
                          FileOperations& operations) {
    int fd = operations.OpenUnnamed(FolderOf(path), mode);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOSYS) {
            return CreateNamed(path, bytes, mode, operations);
        }
        return errno;
    }
    int error = WriteAll(fd, bytes, operations);
    if (error == 0 && operations.Fsync(fd) != 0) {
        error = errno;
    }
    if (error == 0 && operations.Link(fd, path) != 0) {
        error = errno;
    }
    // Once linked the file is whole and flushed; an error of the close that follows changes
    // nothing of it, so it is no failure.
    int closed = CloseKeeping(fd, error, operations);
    return error == 0 ? 0 : closed;
}

}  // namespace ledgora
