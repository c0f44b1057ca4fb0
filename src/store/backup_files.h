// Backups kept at each save: the file a save replaces stays beside it under a name with the
// time of the save, the newest few kept.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "store/file_failure.h"
#include "store/file_operations.h"

namespace ledgora {

constexpr int kDefaultBackupCount = 10;

// "帳簿.ldg" saved at 2027-01-02 15:30:12 → "帳簿.20270102-153012.ldg.bak"; a second save
// within that second gets "帳簿.20270102-153012_02.ldg.bak", so that names sort by time.
std::string BackupFileName(const std::string& fileName, const std::tm& local, int sequence);

struct BackupOutcome {
    std::string path;                         // the backup made; empty when none was
    FileFailure failure = FileFailure::None;  // the backup or the removal of an old one failed
    std::string failedPath;                   // the file the failure names
};

// Keeps the file that is about to be replaced, as a second name of it where the file system
// allows (taken before the rename, it keeps the old content) and else as a copy, then removes
// the oldest backups beyond keep. Nothing when keep is 0 or less or the file does not exist.
// A failure leaves no half-written backup; the save goes on either way.
BackupOutcome KeepBackup(const std::string& path, int keep, std::time_t now,
                         FileOperations& operations = SystemFileOperations());

// The backups of the file beside it, oldest first.
std::vector<std::string> ListBackups(const std::string& path);

// "バックアップを作成できませんでした。" (or, when only an old one could not go,
// "古いバックアップを削除できませんでした。") with the cause; the file was saved.
std::string BackupFailedMessage(const BackupOutcome& outcome);

}  // namespace ledgora
