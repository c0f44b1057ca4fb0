// Listing a document's backups for a choice and opening the chosen one untitled.
#include "shell/backup_open.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/prompter.h"
#include "shell/untitled_namer.h"
#include "store/backup_files.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/file_failure.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

namespace fs = std::filesystem;

// "帳簿.20270102-153012_02.ldg.bak" → "2027/01/02 15:30:12": the stamp follows the stem's dot.
std::string TimeOfBackup(const std::string& backupName, const std::string& dataName) {
    std::size_t dot = dataName.rfind('.');
    // A leading dot does not count as an extension, so such a name is a stem as a whole. For
    // "book.ldg" the dot is at 4 and the stamp starts at 5; for "book" the size 4 gives the same
    // 5.
    std::size_t start = (dot == std::string::npos || dot == 0 ? dataName.size() : dot) + 1;
    // A name too short for the 15 stamp characters must leave here, since substr throws when it
    // starts past the end.
    if (backupName.size() < start + 15) {
        return "";
    }
    std::string stamp = backupName.substr(start, 15);
    // Position 8 holds the dash between date and time, hence the step from 6 to 9:
    // "20270102-153012" gives "2027/01/02 15:30:12".
    return stamp.substr(0, 4) + "/" + stamp.substr(4, 2) + "/" + stamp.substr(6, 2) + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
}

std::int64_t FilledLines(const Book& book) {
    std::int64_t count = 0;
    // The upper bound is the last valid index, not a count, so the loop includes it.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            const auto& lines = book.MonthLines(year, month);
            count += std::count_if(lines.begin(), lines.end(),
                                   [](const LineRecord& line) { return !line.IsEmpty(); });
        }
    }
    return count;
}

// The diagnostic lines come first, one per line, and the general message closes the text; without
// diagnostics it stands alone.
std::string FormatErrorText(const std::vector<std::string>& diagnostic) {
    std::string text;
    for (const std::string& message : diagnostic) {
        text += message + "\n";
    }
    return text + FormatErrorMessage();
}

}  // namespace

// Each backup is read in full just to count its lines, so the time taken grows with the number and
// size of the backups.
std::vector<BackupListing> DescribeBackups(const std::string& dataPath) {
    std::string dataName = fs::path(dataPath).filename().string();
    std::vector<std::string> paths = ListBackups(dataPath);
    std::vector<BackupListing> listings;
    // Walking backwards gives newest first only as long as ListBackups returns the oldest first.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        BackupListing listing;
        listing.path = *path;
        listing.time = TimeOfBackup(fs::path(*path).filename().string(), dataName);
        std::error_code error;
        // The error_code form keeps a file that has vanished since the listing from throwing; its
        // size is then shown as 0.
        std::uintmax_t size = fs::file_size(*path, error);
        listing.size = error ? 0 : size;
        ReadOutcome read = ReadBookFile(*path);
        // A backup that does not read is still listed. Its lines stay at -1, which
        // BackupChoiceRequest turns into the unreadable text.
        if (read.status == ReadOutcome::Status::Ok) {
            listing.lines = FilledLines(*read.book);
        }
        listings.push_back(std::move(listing));
    }
    return listings;
}

ListChoiceRequest BackupChoiceRequest(const std::string& fileName,
                                      const std::vector<BackupListing>& backups) {
    ListChoiceRequest request;
    request.title = "バックアップから開く"_j;
    request.prompt =
        "「"_j + fileName +
        "」のバックアップです（新しい順）。選んだものを新しい無題の帳簿として開きます。"_j;
    request.headings = {"保存日時"_j, "サイズ"_j, "行数"_j};
    for (const BackupListing& backup : backups) {
        // One row per backup in the same order, because OpenBackupOf uses the chosen row number
        // directly as an index into the listings.
        request.rows.push_back(
            {backup.time, std::to_string(backup.size) + " バイト"_j,
             backup.lines < 0 ? "読めません"_j : std::to_string(backup.lines) + " 行"_j});
    }
    request.okLabel = "開く"_j;
    request.cancelLabel = "キャンセル"_j;
    return request;
}

std::string NoBackupsMessage(const std::string& fileName) {
    return "「"_j + fileName + "」のバックアップはありません。"_j;
}

std::unique_ptr<CLedgoraDoc> OpenBackupOf(const CLedgoraDoc& doc, Dialogs& dialogs,
                                          Prompter& prompter, UntitledNamer& namer) {
    std::vector<BackupListing> backups = DescribeBackups(doc.GetPathName());
    if (backups.empty()) {
        prompter.Notice(NoBackupsMessage(doc.GetTitle()));
        return nullptr;
    }
    std::optional<std::size_t> chosen =
        dialogs.ChooseRow(BackupChoiceRequest(doc.GetTitle(), backups));
    // Cancel and a row number outside the list end the same way, without a message.
    if (!chosen || *chosen >= backups.size()) {
        return nullptr;
    }
    const std::string& path = backups[*chosen].path;
    // The listing kept only the line count, so the file is read again. This can fail even for a
    // row that showed a count, and rows marked unreadable can be chosen too.
    ReadOutcome read = ReadBookFile(path);
    switch (read.status) {
        case ReadOutcome::Status::FormatError:
            prompter.Notice(FormatErrorText(read.diagnostic));
            return nullptr;
        case ReadOutcome::Status::FileError:
            // The path is UTF-8 while the messages are in code page 932, so the name is converted
            // first.
            prompter.Notice(
                FileFailureMessage(read.failure, FromUtf8(fs::path(path).filename().string())));
            return nullptr;
        case ReadOutcome::Status::Ok:
            break;
    }
    auto opened = std::make_unique<CLedgoraDoc>();
    // The next untitled name is drawn only after a successful read, so a cancelled or failed
    // opening uses none up.
    opened->AdoptBook(std::move(read.book), "", namer.Next());
    return opened;
}

}  // namespace ledgora
