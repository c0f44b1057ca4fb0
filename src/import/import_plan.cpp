// Mapping statement rows into journal lines: sides, counter accounts, descriptions, states.
#include "import/import_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "dic/dic.h"
#include "import/counter_rules.h"
#include "import/export_readback.h"
#include "import/import_names.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

constexpr int kMaxYear = 9999;

int SettlementDayOf(const Dic& dic) {
    auto day = static_cast<int>(dic.GetSetting(0));
    return day >= 1 && day <= 31 ? day : 31;
}

// Accounts whose balance grows on the debit side: assets and expenses.
bool IsDebitNormal(int dicClass) {
    return dicClass == kClassAsset || dicClass == kClassExpense;
}

struct CounterChoice {
    int kamoku = 0;
    int tekiyo = 0;
    std::string newTekiyo;
};

// The account most often paired in the book with each description on its side.
class TekiyoPartners {
public:
    TekiyoPartners(const Book& book, int ownKamoku) {
        for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
            int year = book.GetYearAt(index);
            for (int month = 1; month <= 12; ++month) {
                for (const LineRecord& line : book.MonthLines(year, month)) {
                    Count(line.debitTekiyo, line.debitKamoku, ownKamoku);
                    Count(line.creditTekiyo, line.creditKamoku, ownKamoku);
                }
            }
        }
    }

    int MostOften(int tekiyo) const {
        auto found = counts_.find(tekiyo);
        if (found == counts_.end()) {
            return 0;
        }
        int best = 0, bestCount = 0;
        for (const auto& [kamoku, count] : found->second) {
            if (count > bestCount || (count == bestCount && kamoku < best)) {
                best = kamoku;
                bestCount = count;
            }
        }
        return best;
    }

private:
    void Count(int tekiyo, int kamoku, int ownKamoku) {
        if (tekiyo != 0 && kamoku != 0 && kamoku != ownKamoku) {
            ++counts_[tekiyo][kamoku];
        }
    }

    std::unordered_map<int, std::unordered_map<int, int>> counts_;
};

// Looked up by the row's view without making a string of it, once per row: statement texts
// are short, so eight bytes a step with a multiply beats the library's general hash.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCDu;
        std::uint64_t hash = text.size() * 0x9E3779B97F4A7C15u;
        auto add = [&](std::uint64_t word) {
            hash = (hash ^ word) * kMix;
            hash ^= hash >> 32;
        };
        std::uint64_t word = 0;
        if (text.size() < 8) {
            for (char c : text) {
                word = word << 8 | static_cast<unsigned char>(c);
            }
            add(word);
            return static_cast<std::size_t>(hash);
        }
        for (std::size_t pos = 0; pos + 8 < text.size(); pos += 8) {
            std::memcpy(&word, text.data() + pos, 8);
            add(word);
        }
        std::memcpy(&word, text.data() + text.size() - 8, 8);  // the last eight, overlapping
        add(word);
        return static_cast<std::size_t>(hash);
    }
};

// What a statement plan's lines point into: the rows' table and the choice of each distinct
// text, whose new description names the lines view (the map's nodes never move).
struct PlanTexts {
    std::shared_ptr<const void> table;
    std::unordered_map<std::string, CounterChoice, TextHash, std::equal_to<>> chosen;
};

class CounterChooser {
public:
    CounterChooser(const Book& book, int ownKamoku, std::shared_ptr<PlanTexts> texts)
        : names_(book.GetDic()),
          rules_(ReadCounterRules(book.GetDic())),
          learned_(ReadLearnedPairs(book.GetDic())),
          partners_(book, ownKamoku),
          texts_(std::move(texts)) {}

    // The choice for a text, found once: statements repeat their texts row after row. The
    // recent texts are looked up in a small table first, which spares the map's division.
    const CounterChoice& Choose(std::string_view text) const {
        std::size_t hash = TextHash()(text);
        Recent& recent = recent_[hash % kRecent];
        if (recent.choice != nullptr && recent.hash == hash && *recent.text == text) {
            return *recent.choice;
        }
        auto& chosen = texts_->chosen;
        auto found = chosen.find(text);
        if (found == chosen.end()) {
            std::string key(text);
            CounterChoice choice = ChooseAnew(key);
            found = chosen.emplace(std::move(key), std::move(choice)).first;
        }
        recent = {hash, &found->first, &found->second};
        return found->second;
    }

private:
    // Rules first, then the pairs of earlier imports, then the account the book pairs with
    // a description of the text's name; otherwise no account, for the user to choose.
    CounterChoice ChooseAnew(const std::string& text) const {
        for (const CounterRule& rule : rules_) {
            int kamoku = RuleMatches(rule, text) ? names_.Kamoku(rule.kamoku) : 0;
            if (kamoku != 0) {
                return WithTekiyo(kamoku, rule.tekiyo.empty() ? text : rule.tekiyo);
            }
        }
        if (const LearnedPair* pair = MostLearned(learned_, text)) {
            if (int kamoku = names_.Kamoku(pair->kamoku); kamoku != 0) {
                CounterChoice choice{kamoku, names_.Tekiyo(pair->tekiyo), {}};
                return pair->tekiyo.empty() || choice.tekiyo != 0
                           ? choice
                           : WithTekiyo(kamoku, pair->tekiyo);
            }
        }
        CounterChoice choice = WithTekiyo(0, text);
        choice.kamoku = partners_.MostOften(choice.tekiyo);
        return choice;
    }

    CounterChoice WithTekiyo(int kamoku, const std::string& name) const {
        CounterChoice choice{kamoku, names_.Tekiyo(name), {}};
        if (choice.tekiyo == 0) {
            choice.newTekiyo = TekiyoNameOfText(name);
            choice.tekiyo = names_.Tekiyo(choice.newTekiyo);
            if (choice.tekiyo != 0 || names_.IsTekiyoGroupName(choice.newTekiyo)) {
                choice.newTekiyo.clear();  // a group's name is never a line's description
            }
        }
        return choice;
    }

    ImportNames names_;
    std::vector<CounterRule> rules_;
    std::vector<LearnedPair> learned_;
    TekiyoPartners partners_;
    std::shared_ptr<PlanTexts> texts_;
    struct Recent {
        std::size_t hash = 0;
        const std::string* text = nullptr;
        const CounterChoice* choice = nullptr;
    };
    static constexpr std::size_t kRecent = 64;
    mutable std::array<Recent, kRecent> recent_{};
};

// Date, book month and source fields common to both forms; false with the reason set when the
// date cannot go into a book.
bool PlaceLine(int settlementDay, const ImportRow& row, ImportLine& line) {
    line.rowNumber = row.rowNumber;
    line.text = LineText::Kept(row.text);
    line.hasBalance = row.hasBalance;
    line.balance = row.balance;
    if (!row.error.empty()) {
        line.state = ImportState::Error;
        line.reason = LineText::Kept(row.error);
        return false;
    }
    BookMonthOfDate(settlementDay, row.year, row.month, row.day, line.year, line.bookMonth);
    line.date = row.month * 256 + row.day;
    if (line.year > kMaxYear) {
        line.state = ImportState::Error;
        line.reason = LineText::Kept("帳簿の年が9999年を超えます"_j);
        return false;
    }
    return true;
}

// What every line of a statement shares: its account, the account's class and the
// settlement day, looked up once.
struct StatementAccount {
    int kamoku;
    bool debitNormal;
    int settlementDay;
};

void StatementLine(const StatementAccount& account, const CounterChooser& chooser,
                   const ImportRow& row, ImportLine& line) {
    if (!PlaceLine(account.settlementDay, row, line)) {
        return;
    }
    int kamoku = account.kamoku;
    double debitAmount = row.amount;
    if (row.amountRaisesBalance && !account.debitNormal) {
        debitAmount = -debitAmount;
    }
    line.amount = std::fabs(debitAmount);
    line.counterOnDebit = debitAmount < 0;
    (line.counterOnDebit ? line.creditKamoku : line.debitKamoku) = kamoku;
    const CounterChoice& choice = chooser.Choose(row.text);
    line.CounterKamoku() = choice.kamoku;
    line.CounterTekiyo() = choice.tekiyo;
    line.newTekiyo = LineText::Kept(choice.newTekiyo);
    RestateLine(line);
}

// The class a journal name is registered in, or 0 when the user did not choose to register
// it or it cannot be: a group has the name, or a description cannot hold it.
int RegistrationClass(const ImportNames& names, const NameRegistrations& registrations,
                      const std::string& name, bool kamoku) {
    if (kamoku) {
        auto chosen = registrations.kamoku.find(name);
        bool valid = chosen != registrations.kamoku.end() && chosen->second >= kClassAsset &&
                     chosen->second <= kClassExpense && !names.IsKamokuGroupName(name);
        return valid ? chosen->second : 0;
    }
    bool valid = registrations.tekiyo.count(name) != 0 && !names.IsTekiyoGroupName(name) &&
                 TekiyoNameOfText(name) == name;
    return valid ? kClassTekiyo : 0;
}

void AddUnknown(std::vector<std::string>& unknown, const std::string& name) {
    if (std::find(unknown.begin(), unknown.end(), name) == unknown.end()) {
        unknown.push_back(name);
    }
}

}  // namespace

void BookMonthOfDate(int settlementDay, int year, int month, int day, int& bookYear,
                     int& bookMonth) {
    bookYear = year;
    bookMonth = month;
    if (day > settlementDay) {
        bookMonth = month == 12 ? 1 : month + 1;
        bookYear = month == 12 ? year + 1 : year;
    }
}

void RestateLine(ImportLine& line) {
    if (line.state == ImportState::Error) {
        return;
    }
    bool assigned = line.CounterKamoku() != 0;
    line.state = assigned ? ImportState::New : ImportState::Check;
    line.reason = assigned ? LineText() : LineText::Kept("相手科目が決まりません"_j);
}

ImportPlan PlanStatementImport(const Book& book, const ImportRows& rows,
                               const StatementFormat& format) {
    ImportPlan plan;
    const Dic& dic = book.GetDic();
    plan.kamoku = ImportNames(dic).Kamoku(format.account);
    if (plan.kamoku == 0) {
        plan.error = "科目("_j + format.account + ")が辞書にありません。"_j;
        return plan;
    }
    auto texts = std::make_shared<PlanTexts>();
    texts->table = rows.text;
    plan.texts = texts;
    CounterChooser chooser(book, plan.kamoku, std::move(texts));
    StatementAccount account{plan.kamoku, IsDebitNormal(dic.GetAtClassByCode(plan.kamoku)),
                             SettlementDayOf(dic)};
    plan.lines.reserve(rows.rows.size());
    for (const ImportRow& row : rows.rows) {
        StatementLine(account, chooser, row, plan.lines.emplace_back());
    }
    MarkDuplicates(book, plan.lines, plan.kamoku);
    return plan;
}

ImportPlan PlanJournalImport(const Book& book, const ImportRows& rows,
                             const NameChoices& kamokuChoices, const NameChoices& tekiyoChoices,
                             const NameRegistrations& registrations) {
    ImportPlan plan;
    plan.texts = rows.text;
    plan.lines.reserve(rows.rows.size());
    const Dic& dic = book.GetDic();
    ImportNames names(dic);
    auto resolve = [&](std::string_view text, int column, ImportLine& line, std::string& missing) {
        if (text.empty()) {
            return 0;
        }
        std::string name(text);
        bool kamoku = column == kColDebitKamoku || column == kColCreditKamoku;
        const NameChoices& choices = kamoku ? kamokuChoices : tekiyoChoices;
        if (int code = kamoku ? names.Kamoku(name) : names.Tekiyo(name); code != 0) {
            return code;
        }
        // A name the user mapped stays listed, so that the choice can be seen and changed.
        AddUnknown(kamoku ? plan.unknownKamoku : plan.unknownTekiyo, name);
        if (auto chosen = choices.find(name); chosen != choices.end()) {
            return chosen->second;
        }
        int dicClass = RegistrationClass(names, registrations, name, kamoku);
        if (dicClass != 0) {
            line.newNames.push_back({column, dicClass, name});
        } else {
            missing = (kamoku ? "科目("_j : "摘要("_j) + name + ")が辞書にありません"_j;
        }
        return 0;
    };
    int settlementDay = SettlementDayOf(dic);
    for (const ImportRow& row : rows.rows) {
        ImportLine line;
        if (PlaceLine(settlementDay, row, line)) {
            std::string missing;
            line.debitKamoku = resolve(row.debitKamoku, kColDebitKamoku, line, missing);
            line.debitTekiyo = resolve(row.debitTekiyo, kColDebitTekiyo, line, missing);
            line.creditKamoku = resolve(row.creditKamoku, kColCreditKamoku, line, missing);
            line.creditTekiyo = resolve(row.creditTekiyo, kColCreditTekiyo, line, missing);
            if (row.tekiyoJoined &&
                !SplitJoinedTekiyo(names, row.text, line.debitKamoku, line.creditKamoku,
                                   line.debitTekiyo, line.creditTekiyo)) {
                line.debitTekiyo = resolve(row.text, kColDebitTekiyo, line, missing);
            }
            line.amount = row.amount;
            line.state = missing.empty() ? ImportState::New : ImportState::Check;
            line.reason = missing;
        }
        plan.lines.push_back(std::move(line));
    }
    MarkDuplicates(book, plan.lines, 0);
    return plan;
}

}  // namespace ledgora
