// The atomic replacement of a data file through the file-operations seam.
#include "store/atomic_save.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "archive/archive_writer.h"

namespace ledgora {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameTries = 100;

struct Target {
    std::string path;
    std::optional<struct stat> existing;  // the file that is replaced, when there is one
};

// Follows symbolic links to the file they name; a dangling link gives the file to create.
FileFailure ResolveTarget(const std::string& path, Target& target) {
    fs::path current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            target.path = current.string();
            return errno == ENOENT ? FileFailure::None : FileFailureFromErrno(errno);
        }
        if (!S_ISLNK(info.st_mode)) {
            target = {current.string(), info};
            return FileFailure::None;
        }
        std::error_code error;
        fs::path next = fs::read_symlink(current, error);
        if (error) {
            return FileFailureFromErrno(error.value());
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return FileFailureFromErrno(ELOOP);
}

// Only a regular file that may be written is replaced: the save would otherwise drop the
// protection the user gave it.
FileFailure CheckReplaceable(const Target& target) {
    if (!target.existing) {
        return FileFailure::None;
    }
    const struct stat& info = *target.existing;
    if (!S_ISREG(info.st_mode)) {
        return FileFailureFromErrno(EINVAL);
    }
    if ((info.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0) {
        return FileFailure::AccessDenied;
    }
    return FileFailure::None;
}

mode_t NewFileMode(const Target& target) {
    if (target.existing) {
        return target.existing->st_mode & 07777;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

constexpr char kTemporaryPrefix[] = ".ldg-";
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 8;

// A short hidden name that fits in any folder whatever the length of the target's name, with
// the number of the process that writes it: ".ldg-1234-k3v9x0aq".
std::string TemporaryName(const std::string& folder) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    std::string name = kTemporaryPrefix + std::to_string(::getpid()) + "-";
    for (std::size_t index = 0; index < kRandomLetters; ++index) {
        name.push_back(kLetters[pick(generator)]);
    }
    return (fs::path(folder) / name).string();
}

// The process number of a name of that form, or nothing for any other name.
std::optional<long> TemporaryOwner(const std::string& name) {
    std::string_view rest(name);
    if (!rest.starts_with(kTemporaryPrefix)) {
        return std::nullopt;
    }
    rest.remove_prefix(sizeof kTemporaryPrefix - 1);
    std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != kRandomLetters ||
        rest.substr(0, dash).find_first_not_of("0123456789") != std::string_view::npos ||
        rest.substr(dash + 1).find_first_not_of(kLetters) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::stol(std::string(rest.substr(0, dash)));
}

bool ProcessIsGone(long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The errors of a file system or kernel without unnamed files (older kernels give EISDIR).
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

// One save in progress: the temporary file, its descriptor and its name once it has one.
class Replacement {
public:
    Replacement(FileOperations& operations, const Target& target)
        : ops_(operations), target_(target), folder_(FolderOf(target.path)) {}
    ~Replacement() {
        if (fd_ >= 0) {
            ops_.Close(fd_);
        }
        if (!name_.empty()) {
            ops_.Unlink(name_);
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    SaveOutcome Run(const FileContent& serialize) {
        serialize_ = &serialize;
        for (auto step : {&Replacement::Open, &Replacement::Write, &Replacement::Flush,
                          &Replacement::Name, &Replacement::Close}) {
            FileFailure failure = (this->*step)();
            if (failure != FileFailure::None) {
                return {failure, false};
            }
        }
        if (ops_.Rename(name_, target_.path) != 0) {
            return {FileFailureFromErrno(errno), false};
        }
        name_.clear();
        return {FileFailure::None, ops_.SyncFolder(folder_) != 0};
    }

private:
    static FileFailure Cause() { return FileFailureFromErrno(errno); }

    FileFailure Open() {
        mode_t mode = NewFileMode(target_);
        fd_ = ops_.OpenUnnamed(folder_, mode);
        if (fd_ < 0 && NoUnnamedFiles(errno)) {
            fd_ = OpenNamed(mode);
        }
        if (fd_ < 0) {
            return Cause();
        }
        KeepOwner();
        return ::fchmod(fd_, mode) == 0 ? FileFailure::None : Cause();
    }

    int OpenNamed(mode_t mode) {
        for (int tries = 0; tries < kMaxNameTries; ++tries) {
            std::string name = TemporaryName(folder_);
            int fd = ops_.OpenNamed(name, mode);
            if (fd >= 0) {
                name_ = name;
                return fd;
            }
            if (errno != EEXIST) {
                return -1;
            }
        }
        return -1;
    }

    // Owner and group of the replaced file; a process that may not give the owner may still
    // give a group it belongs to.
    void KeepOwner() {
        if (!target_.existing) {
            return;
        }
        if (::fchown(fd_, target_.existing->st_uid, target_.existing->st_gid) != 0) {
            [[maybe_unused]] int ignored =
                ::fchown(fd_, static_cast<uid_t>(-1), target_.existing->st_gid);
        }
    }

    FileFailure Write() {
        FileFailure failure = FileFailure::None;
        ArchiveWriter out([this, &failure](std::string_view block) {
            failure = WriteBlock(block);
            return failure == FileFailure::None;
        });
        (*serialize_)(out);
        out.Finish();
        return failure;
    }

    FileFailure WriteBlock(std::string_view bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ops_.Write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return n < 0 ? Cause() : FileFailure::DiskFull;
            }
            done += static_cast<std::size_t>(n);
        }
        return FileFailure::None;
    }

    FileFailure Flush() { return ops_.Fsync(fd_) == 0 ? FileFailure::None : Cause(); }

    FileFailure Name() {
        if (!name_.empty()) {
            return FileFailure::None;
        }
        for (int tries = 0; tries < kMaxNameTries; ++tries) {
            std::string name = TemporaryName(folder_);
            if (ops_.Link(fd_, name) == 0) {
                name_ = name;
                return FileFailure::None;
            }
            if (errno != EEXIST) {
                return Cause();
            }
        }
        return Cause();
    }

    FileFailure Close() {
        int fd = fd_;
        fd_ = -1;
        return ops_.Close(fd) == 0 ? FileFailure::None : Cause();
    }

    FileOperations& ops_;
    const Target& target_;
    std::string folder_;
    const FileContent* serialize_ = nullptr;
    int fd_ = -1;
    std::string name_;  // the temporary file's name, removed unless renamed over the target
};

}  // namespace

SaveOutcome WriteFileAtomically(const std::string& path, const std::string& bytes,
                                FileOperations& operations) {
    return WriteFileAtomically(
        path, [&bytes](ArchiveWriter& out) { out.WriteBytes(bytes.data(), bytes.size()); },
        operations);
}

void RemoveLeftoverTemporaries(const std::string& path, FileOperations& operations) {
    std::error_code error;
    fs::directory_iterator entries(FolderOf(path), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::string name = entries->path().filename().string();
        std::optional<long> owner = TemporaryOwner(name);
        if (owner && ProcessIsGone(*owner) && entries->is_regular_file(error)) {
            operations.Unlink(entries->path().string());
        }
    }
}

SaveOutcome WriteFileAtomically(const std::string& path, const FileContent& serialize,
                                FileOperations& operations) {
    RemoveLeftoverTemporaries(path, operations);
    Target target;
    FileFailure failure = ResolveTarget(path, target);
    if (failure == FileFailure::None) {
        failure = CheckReplaceable(target);
    }
    if (failure != FileFailure::None) {
        return {failure, false};
    }
    return Replacement(operations, target).Run(serialize);
}

}  // namespace ledgora
