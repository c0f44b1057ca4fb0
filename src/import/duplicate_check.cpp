// The duplicate check: each imported line against the lines of its book month, as a multiset.
#include <bitset>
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

// The book's lines by day and amount, each book month read when a line first asks for it.
class BookCandidates {
public:
    explicit BookCandidates(const Book& book) : book_(book) {}

    // The book's lines of the key's day and amount, in book order, or null.
    std::vector<Candidate>* Find(const DayKey& key) {
        std::pair<int, int> month{key.year, key.bookMonth};
        if (month != lastMonth_) {  // lines come in date order: most repeat the month
            lastMonth_ = month;
            if (monthsRead_.insert(month).second) {
                Read(key.year, key.bookMonth);
            }
        }
        std::size_t hash = DayKeyHash()(key);
        if (!seen_[hash % kSeenBits]) {
            return nullptr;  // most imported lines are new: no look-up for them
        }
        auto found = candidates_.find(key);
        return found == candidates_.end() ? nullptr : &found->second;
    }

private:
    static constexpr std::size_t kSeenBits = 1 << 16;

    void Read(int year, int bookMonth) {
        if (!book_.HasYear(year)) {
            return;
        }
        for (const LineRecord& existing : book_.MonthLines(year, bookMonth)) {
            if (std::isnan(existing.amount)) {
                continue;  // no imported amount equals it
            }
            DayKey key{year, bookMonth, existing.date, existing.amount};
            seen_[DayKeyHash()(key) % kSeenBits] = true;
            candidates_[key].push_back({&existing});
        }
    }

    const Book& book_;
    std::unordered_map<DayKey, std::vector<Candidate>, DayKeyHash> candidates_;
    std::set<std::pair<int, int>> monthsRead_;
    std::pair<int, int> lastMonth_{0, 0};
    std::bitset<kSeenBits> seen_;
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
    BookCandidates candidates(book);
    for (ImportLine& line : lines) {
        // A line naming an item still to be registered cannot be in the book yet.
        if ((line.state != ImportState::New && line.state != ImportState::Check) ||
            !line.newNames.empty()) {
            continue;
        }
        std::vector<Candidate>* found =
            candidates.Find({line.year, line.bookMonth, line.date, line.amount});
        if (found == nullptr) {
            continue;
        }
        for (Candidate& candidate : *found) {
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
