// The duplicate check: each imported line against the lines of its book month, as a multiset.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dic/dic.h"
#include "import/import_plan.h"
#include "store/book.h"

namespace ledgora {
namespace {

struct DayKey {
    int year;
    int bookMonth;
    int date;
    double amount;

    bool operator==(const DayKey&) const = default;
};

// Looked up once per imported line: hashed, since a year of a book holds thousands of keys.
struct DayKeyHash {
    std::size_t operator()(const DayKey& key) const {
        std::size_t day =
            (static_cast<std::size_t>(key.year) * 13 + static_cast<std::size_t>(key.bookMonth)) *
                4096 +
            static_cast<std::size_t>(key.date);
        double amount = key.amount == 0 ? 0 : key.amount;  // -0 and 0 are one key
        std::uint64_t bits = 0;
        std::memcpy(&bits, &amount, sizeof bits);
        return static_cast<std::size_t>((bits ^ day) * 0x9E3779B97F4A7C15u >> 16);
    }
};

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
    std::unordered_map<DayKey, std::vector<Candidate>, DayKeyHash> candidates;
    std::set<std::pair<int, int>> monthsRead;
    std::pair<int, int> lastMonth{0, 0};  // lines come in date order: most repeat the month
    for (const ImportLine& line : lines) {
        std::pair<int, int> month{line.year, line.bookMonth};
        if (line.state == ImportState::Error || month == lastMonth) {
            continue;
        }
        lastMonth = month;
        if (!book.HasYear(line.year) || !monthsRead.insert(month).second) {
            continue;
        }
        for (const LineRecord& existing : book.MonthLines(line.year, line.bookMonth)) {
            if (std::isnan(existing.amount)) {
                continue;  // no imported amount equals it, and it would break the order
            }
            candidates[{line.year, line.bookMonth, existing.date, existing.amount}].push_back(
                {&existing});
        }
    }
    if (candidates.empty()) {
        return;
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
