// Replacing a data file so that a failure or a crash at any moment leaves the old file whole.
#pragma once

#include <functional>
#include <string>

#include "store/file_failure.h"
#include "store/file_operations.h"

namespace ledgora {

struct SaveOutcome {
    FileFailure failure = FileFailure::None;  // the target was not replaced, for this cause
    bool folderNotSynced = false;  // replaced, but the new name may not survive a power loss

    bool Saved() const { return failure == FileFailure::None; }
};

// Writes an unnamed file beside the target (a named one where the file system has none),
// flushes it to disk, names it only for the instant before it is renamed over the target, and
// flushes the folder. A symbolic link is followed to the file it names, which is created when
// missing; the replaced file's permissions, owner and group are kept where the process may set
// them. A target that is read-only or not a regular file is refused. On failure the target is
// as it was and no temporary file remains.
SaveOutcome WriteFileAtomically(const std::string& path, const std::string& bytes,
                                FileOperations& operations = SystemFileOperations());

// Removes the temporary files of this program beside the file that a process which is gone left
// behind (killed between naming its temporary file and renaming it over the target).
void RemoveLeftoverTemporaries(const std::string& path,
                               FileOperations& operations = SystemFileOperations());

class ArchiveWriter;
// The same, with the content written by serialize as it is made, block by block into the
// temporary file, so that the whole file is never held in memory.
using FileContent = std::function<void(ArchiveWriter& out)>;
SaveOutcome WriteFileAtomically(const std::string& path, const FileContent& serialize,
                                FileOperations& operations = SystemFileOperations());

}  // namespace ledgora
