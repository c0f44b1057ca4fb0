// Whole-file reads and exclusive creates through the file-operations seam, for the small files
// kept beside a data file (lock files, backups, recovery notes).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

#include "store/file_operations.h"

namespace ledgora {

struct ReadResult {
    std::optional<std::string> bytes;  // none on failure or when the file is longer than asked
    int error = 0;                     // errno of the failed call; EFBIG for a file too long
};

// Reads at most limit bytes; a longer file is refused rather than cut.
ReadResult ReadWholeFile(const std::string& path, std::size_t limit, FileOperations& operations);

// Creates the file with the whole content, or leaves nothing: the content is written to an
// unnamed file and linked under the name (fails with EEXIST when the name is taken), or, where
// the file system has no unnamed files, written to the new name, which is removed again if any
// write fails. Returns 0 or the errno of the failed call.
int CreateFileExclusively(const std::string& path, const std::string& bytes, mode_t mode,
                          FileOperations& operations);

}  // namespace ledgora
