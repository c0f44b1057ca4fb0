// ファイル → バックアップから開く…: the backups of a document's file listed for a choice, and
// the chosen one opened as a new untitled document, never over the original.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace ledgora {

class CLedgoraDoc;
class Prompter;
class UntitledNamer;

// One backup as the list shows it.
struct BackupListing {
    std::string path;
    std::string time;         // "2027/01/02 15:30:12", from the backup's name
    std::uint64_t size = 0;   // bytes
    std::int64_t lines = -1;  // journal lines that are not blank; -1: the file did not read
};

// The backups of the file beside it, newest first.
std::vector<BackupListing> DescribeBackups(const std::string& dataPath);

// The list dialog over the backups of the file named fileName (code page 932).
ListChoiceRequest BackupChoiceRequest(const std::string& fileName,
                                      const std::vector<BackupListing>& backups);

// "「帳簿.ldg」のバックアップはありません。"
std::string NoBackupsMessage(const std::string& fileName);

// Lists the backups of the document's file and opens the chosen one as an untitled, modified
// document; nothing when there are none (said), on Cancel, or when the backup does
// not read (said with the data file's messages). The new document takes the next untitled name.
std::unique_ptr<CLedgoraDoc> OpenBackupOf(const CLedgoraDoc& doc, Dialogs& dialogs,
                                          Prompter& prompter, UntitledNamer& namer);

}  // namespace ledgora
