// The duplicate check: each imported line against the lines of its book month, as a multiset.
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "dic/dic.h"
#include "import/import_plan.h"
#include "store/book.h"

namespace ledgora {
namespace {

using DayKey = std::tuple<int, int, int, double>;  // year, book month, date, amount

struct Candidate {
    const LineRecord* line;
    bool used = false;
};

bool MatchesStatementLine(const LineRecord& existing, ImportLine& line, int kamoku) {
    bool accountOnDebit = !line.counterOnDebit;
    int side = accountOnDebit ? existing.debitKamoku : existing.creditKamoku;
    if (side != kamoku || !line.newTekiyo.empty()) {
        return false;
    }
    int tekiyo = line.CounterTekiyo();
    int counterTekiyo = accountOnDebit ? existing.creditTekiyo : existing.debitTekiyo;
    int ownTekiyo = accountOnDebit ? existing.debitTekiyo : existing.creditTekiyo;
    return counterTekiyo == tekiyo || (tekiyo != 0 && ownTekiyo == tekiyo);
}

// A description the file does not name (the text export writes "※" empty and drops the
// money side's description of the cash-book form) matches any.
bool TekiyoMatches(int existing, int imported) {
    return imported == 0 || imported == kCodeKome || existing == imported;
}

bool MatchesJournalLine(const LineRecord& existing, const ImportLine& line) {
    return existing.debitKamoku == line.debitKamoku && existing.creditKamoku == line.creditKamoku &&
           TekiyoMatches(existing.debitTekiyo, line.debitTekiyo) &&
           TekiyoMatches(existing.creditTekiyo, line.creditTekiyo);
}

}  // namespace

void MarkDuplicates(const Book& book, std::vector<ImportLine>& lines, int kamoku) {
    std::map<DayKey, std::vector<Candidate>> candidates;
    std::map<std::pair<int, int>, bool> monthsRead;
    for (const ImportLine& line : lines) {
        if (line.state == ImportState::Error || !book.HasYear(line.year) ||
            monthsRead[{line.year, line.bookMonth}]) {
            continue;
        }
        monthsRead[{line.year, line.bookMonth}] = true;
        for (const LineRecord& existing : book.MonthLines(line.year, line.bookMonth)) {
            if (std::isnan(existing.amount)) {
                continue;  // no imported amount equals it, and it would break the order
            }
            candidates[{line.year, line.bookMonth, existing.date, existing.amount}].push_back(
                {&existing});
        }
    }
    for (ImportLine& line : lines) {
        // A line naming an item still to be registered cannot be in the book yet.
        if ((line.state != ImportState::New && line.state != ImportState::Check) ||
            !line.newNames.empty()) {
            continue;
        }
        auto found = candidates.find({line.year, line.bookMonth, line.date, line.amount});
        if (found == candidates.end()) {
            continue;
        }
        for (Candidate& candidate : found->second) {
            bool matches = kamoku != 0 ? MatchesStatementLine(*candidate.line, line, kamoku)
                                       : MatchesJournalLine(*candidate.line, line);
            if (!candidate.used && matches) {
                candidate.used = true;
                line.state = ImportState::Duplicate;
                break;
            }
        }
    }
}

}  // namespace ledgora
