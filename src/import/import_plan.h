// From statement rows to the lines an import would add: the statement's account on one side,
// the counter side from the rules, the learnt pairs and the book, duplicates marked.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "import/import_line.h"
#include "import/import_rows.h"

namespace ledgora {

class Book;

struct ImportPlan {
    std::vector<ImportLine> lines;
    // What the lines' texts are views into (the rows' table, the names chosen for the
    // counter side): whoever keeps the lines keeps this with them.
    std::shared_ptr<const void> texts;
    int kamoku = 0;     // the statement's account (statement imports)
    std::string error;  // code page 932: why nothing can be imported at all
    // Journal imports: names the dictionary lacks, each with "科目" or "摘要" before it.
    std::vector<std::string> unknownKamoku;
    std::vector<std::string> unknownTekiyo;
};

// Names of outside journals the user mapped to existing codes.
using NameChoices = std::map<std::string, int>;

// Names of outside journals the user chose to register at the import: accounts with their
// class (1..5), descriptions.
struct NameRegistrations {
    std::map<std::string, int> kamoku;
    std::set<std::string> tekiyo;
};

// Lines of a statement of the format's account.
ImportPlan PlanStatementImport(const Book& book, const ImportRows& rows,
                               const StatementFormat& format);

// Lines of a journal file; names the dictionary lacks are listed in the plan (also those the
// choices map), and give 要確認 lines unless the choices map them or they are to be registered
// (then the lines carry them as new names).
ImportPlan PlanJournalImport(const Book& book, const ImportRows& rows,
                             const NameChoices& kamokuChoices = {},
                             const NameChoices& tekiyoChoices = {},
                             const NameRegistrations& registrations = {});

// The book year and month a calendar date goes into under the settlement day: after the
// settlement day a date belongs to the next month's book.
void BookMonthOfDate(int settlementDay, int year, int month, int day, int& bookYear,
                     int& bookMonth);

// Sets the states of New lines that the book already holds to Duplicate: same book month,
// date and amount, the same account on the same side and the same description, each existing
// line matching one imported line at most. Lines of the book are read as they were before.
void MarkDuplicates(const Book& book, std::vector<ImportLine>& lines, int kamoku);

// Recomputes a statement line's state after the user chose its counter side.
void RestateLine(ImportLine& line);

}  // namespace ledgora
