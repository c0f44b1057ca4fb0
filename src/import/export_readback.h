// Reading back the program's own text export, in its journal and cash-book forms.
#pragma once

#include <string>
#include <string_view>

#include "import/import_rows.h"

namespace ledgora {

class DelimitedRows;
class ImportNames;

enum class ExportReadback {
    None,       // not an export of this program
    Siwaketyo,  // date, debit amount, debit account, descriptions, credit account, credit amount
    Suitotyo,   // date, account, description, income, expense, money-side account
};

// The form of the table when every row has the six fields of one export form.
ExportReadback DetectExportForm(const DelimitedRows& table);

// The rows as journal rows; the journal form's description field stays joined for
// SplitJoinedTekiyo.
ImportRows ReadExportRows(const DelimitedRows& table, ExportReadback form);

// The two descriptions of a joined field: the whole field when it is one description's name
// (the debit side's, or the credit side's on a line without debit account), else the first
// split at a blank whose two parts are descriptions. False when no reading finds the names.
bool SplitJoinedTekiyo(const ImportNames& names, std::string_view joined, int debitKamoku,
                       int creditKamoku, int& debitTekiyo, int& creditTekiyo);

}  // namespace ledgora
