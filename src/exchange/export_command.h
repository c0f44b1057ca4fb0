// An export of the output menu: the save dialog, the file, the folder question, the rows.
#pragma once

#include <string>
#include <vector>

#include "exchange/text_export.h"
#include "platform/dialogs.h"
#include "store/line_search.h"

namespace ledgora {

class CLedgoraDoc;
class Dic;
class Prompter;

// The save dialog of an export: the proposed name (code page 932) in the folder of the
// export folder setting, the csv, txt and all-files filters, the csv extension.
FileDialogRequest ExportDialogRequest(const Dic& dic, const std::string& proposedName);

// The folder part of a chosen path, with its trailing separator; empty without one.
std::string ExportFolderOf(const std::string& path);

// Asks for the file and writes the export; a folder other than the remembered one is
// offered as the next start, and taking it marks the document modified. Cancel writes
// nothing; true when the file was written.
bool RunTextExport(CLedgoraDoc& doc, const ExportRequest& request, Dialogs& dialogs,
                   Prompter& prompter);

// The same steps for the found lines of a search, in the list's order, proposing
// "仕訳帳検索結果" or "出納帳検索結果" by the form.
bool RunFoundLinesExport(CLedgoraDoc& doc, const std::vector<FoundLine>& lines, ExportForm form,
                         Dialogs& dialogs, Prompter& prompter);

}  // namespace ledgora
