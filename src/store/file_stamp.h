// What identifies one state of a file on disk: which file it is, when it last changed, its size.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ledgora {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t seconds = 0;  // modification time
    std::int64_t nanoseconds = 0;
    std::int64_t size = 0;
    // The status change time, which no program can set back: it notices a change that kept
    // the size and restored the modification time.
    std::int64_t changeSeconds = 0;
    std::int64_t changeNanoseconds = 0;

    static FileStamp Of(const struct stat& info);
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names (links followed); nothing when it does not exist.
std::optional<FileStamp> StampOfFile(const std::string& path);

}  // namespace ledgora
