// Writing an import's lines into the book, all of them or none.
#pragma once

#include <string>
#include <vector>

#include "import/import_plan.h"

namespace ledgora {

class Book;
class Prompter;

struct ImportSummary {
    int imported = 0;
    int duplicates = 0;
    int unassigned = 0;  // lines given the account for lines to be checked
    int registered = 0;  // descriptions registered
};

// Why the lines cannot be written, code page 932, or empty: an エラー line not excluded, a
// 要確認 line without account when unassigned is 0, or a month beyond its line limit.
std::string CommitRefusal(const Book& book, const std::vector<ImportLine>& lines,
                          int unassignedKamoku);

// Writes every New line (and every 要確認 line with unassignedKamoku as its counter account)
// after the lines already on its day, creating years as needed, registers the descriptions
// named after statement texts under their account, and learns the statement texts' pairs.
// Call only when CommitRefusal is empty.
ImportSummary CommitImport(Book& book, std::vector<ImportLine>& lines, int unassignedKamoku,
                           Prompter& prompter);

// The counts of a plan as they would be imported.
ImportSummary SummaryOf(const std::vector<ImportLine>& lines);

// "imported N, duplicates D, unassigned U".
std::string SummaryLine(const ImportSummary& summary);

}  // namespace ledgora
