// The 消費税集計表 as comma-separated text in code page 932, and the output menu's export.
#pragma once

#include <string>

#include "tax/syohizei_report.h"

namespace ledgora {

class CLedgoraDoc;
class Dialogs;
class Prompter;

// The title, the period and the method, then one row per report row: the label quoted
// (quotes doubled), then the amount as a whole number when the row has one; rows end with a
// line feed.
std::string SyohizeiCsvText(const SyohizeiReport& report);

// "消費税集計表" followed by the last year and month of the period, as 消費税集計表202612.
std::string SyohizeiCsvName(const SyohizeiReport& report);

// The export of the fiscal year that holds the shown month, with the document's tax
// settings: the save dialog of the text exports, the file, the rows. Cancel writes nothing;
// true when the file was written.
bool RunSyohizeiCsvExport(CLedgoraDoc& doc, int shownYear, int shownMonth, Dialogs& dialogs,
                          Prompter& prompter);

}  // namespace ledgora
