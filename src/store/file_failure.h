// Causes of file-system failures and the messages the document shows for them.
#pragma once

#include <cstdint>
#include <string>

namespace ledgora {

enum class FileFailure {
    None,
    NotFound,
    BadPath,
    AccessDenied,
    SharingViolation,
    DiskFull,
    Unknown,
};

// The cause of an errno value from opening, reading or writing a file.
FileFailure FileFailureFromErrno(int error);

// "%1 が見つかりませんでした。" and its siblings, with %1 the file name (code page 932).
std::string FileFailureMessage(FileFailure failure, const std::string& fileName);

// Messages of the document that are not tied to a file-system cause.
const std::string& FormatErrorMessage();  // 予期しないﾌｧｲﾙ形式です。
const std::string& SaveFailedMessage();   // ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。

// The save failure line followed by the file message of its cause.
std::string SaveFailedMessage(FileFailure failure, const std::string& fileName);
// A file was written but its folder could not be flushed: it may not survive a power loss.
std::string FolderNotSyncedMessage(const std::string& fileName);
// A document opened read-only is not saved over its file.
std::string ReadOnlySaveMessage(const std::string& fileName);
// The question before a save replaces a file that changed since it was opened or last saved.
std::string ChangedOnDiskQuestion(const std::string& fileName);

// Opening a file with bytes after its data: how many, and that a save keeps the file first.
std::string TrailingBytesMessage(const std::string& fileName, std::uint64_t bytes);
// The file as it was, kept before the first save over it.
std::string OriginalKeptMessage(const std::string& copyName);
std::string OriginalNotKeptMessage(const std::string& fileName);

}  // namespace ledgora
