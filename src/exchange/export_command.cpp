// The steps of an export between the menu and the file.
#include "exchange/export_command.h"

#include <functional>

#include "dic/book_settings.h"
#include "exchange/export_checks.h"
#include "exchange/export_file_writer.h"
#include "exchange/export_rows.h"
#include "platform/prompter.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The folder setting is kept in code page 932 like every text of the document; paths are
// UTF-8 in the file system.
void OfferFolder(CLedgoraDoc& doc, const std::string& folder, Prompter& prompter) {
    Dic& dic = doc.GetBook().GetDic();
    std::string stored = FromUtf8(folder);
    // Compared byte for byte with the trailing slash, so a setting of "/data" differs from
    // "/data/" and leads to the question.
    if (stored == BookSettings(dic).Text(TextSetting::ExportFolder)) {
        return;
    }
    // The answer only decides what is remembered; the export goes on after a no as well.
    if (prompter.AskYesNo("次からはこのフォルダ("_j + stored + ")へエクスポートしますか？"_j)) {
        SetTextSetting(dic, TextSetting::ExportFolder, stored);
        doc.SetModifiedFlag(true);
    }
}

// The save dialog with the proposed name, the file, the folder question, then the rows.
bool ExportToChosenFile(CLedgoraDoc& doc, const std::string& name,
                        const std::function<void(TextWriter&)>& writeRows, Dialogs& dialogs,
                        Prompter& prompter) {
    const Book& book = doc.GetBook();
    std::optional<std::string> path = dialogs.SaveFile(ExportDialogRequest(book.GetDic(), name));
    // The order matters: a cancelled dialog leaves no path to read, so it is ruled out first and
    // ends without a notice.
    if (!path || path->empty() || !CheckExportTarget(*path, prompter)) {
        return false;
    }
    ExportFileWriter writer;
    // Opening truncates an existing file, so its old content is gone before the folder question
    // appears. Asking afterwards means only a folder where the file could be opened is offered.
    if (!writer.Open(*path, prompter)) {
        return false;
    }
    OfferFolder(doc, ExportFolderOf(*path), prompter);
    // A failure here does not undo a folder setting just taken.
    return writer.Write(writeRows, prompter);
}

}  // namespace

FileDialogRequest ExportDialogRequest(const Dic& dic, const std::string& proposedName) {
    FileDialogRequest request;
    // Name and folder are held in code page 932, while the dialog works with UTF-8 paths.
    request.proposedName = ToUtf8(proposedName);
    request.filterLabel = "Csv Files (*.csv)";
    request.moreFilters = {"Text Files (*.txt)", "All Files (*.*)"};
    request.folder = ToUtf8(BookSettings(dic).Text(TextSetting::ExportFolder));
    request.defaultSuffix = "csv";
    return request;
}

// Keeping the slash makes "/data/a.csv" give "/data/" and "/a.csv" give "/", not an empty text.
std::string ExportFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool RunTextExport(CLedgoraDoc& doc, const ExportRequest& request, Dialogs& dialogs,
                   Prompter& prompter) {
    const Book& book = doc.GetBook();
    // Checked before the dialog, so a refused book neither asks for a name nor truncates a file.
    if (!CheckExportAmounts(book, request, prompter)) {
        return false;
    }
    return ExportToChosenFile(
        doc, ExportProposedName(book, request),
        [&](TextWriter& rows) { WriteExport(book, request, rows); }, dialogs, prompter);
}

// The proposed name carries no period, as found lines may come from different months. An empty
// list still runs through the dialog and creates the file.
bool RunFoundLinesExport(CLedgoraDoc& doc, const std::vector<FoundLine>& lines, ExportForm form,
                         Dialogs& dialogs, Prompter& prompter) {
    const Book& book = doc.GetBook();
    std::string name = form == ExportForm::Siwaketyo ? "仕訳帳検索結果"_j : "出納帳検索結果"_j;
    return ExportToChosenFile(
        doc, name, [&](TextWriter& rows) { WriteFoundLineRows(book, form, lines, rows); }, dialogs,
        prompter);
}

}  // namespace ledgora
