// The file-system calls a save makes, behind one small seam so that tests can fail each one.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace ledgora {

// Each call returns what the system call returns (-1 with errno set on failure).
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // An unnamed file in the folder that vanishes unless linked (O_TMPFILE).
    virtual int OpenUnnamed(const std::string& folder, mode_t mode);
    // A new named file (O_CREAT | O_EXCL), for file systems without unnamed files.
    virtual int OpenNamed(const std::string& path, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    // Gives an unnamed file its name; fails with EEXIST when the name is taken.
    virtual int Link(int fd, const std::string& path);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    virtual int SyncFolder(const std::string& folder);
    // A second name for an existing file (link(2)); backups are taken this way.
    virtual int LinkPath(const std::string& existing, const std::string& path);
    virtual int OpenRead(const std::string& path);
    virtual ssize_t Read(int fd, void* data, std::size_t size);
    // Creates the folder (mkdir(2)); EEXIST when it is there.
    virtual int MakeFolder(const std::string& path, mode_t mode);
};

// The operations of the running system.
FileOperations& SystemFileOperations();

}  // namespace ledgora
