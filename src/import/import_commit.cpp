// Committing an import: the refusals checked first, then every line written in one go.
#include "import/import_commit.h"

#include <map>
#include <set>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "dic/dic_register.h"
#include "dic/dic_show_edit.h"
#include "import/counter_rules.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

// Turns planned import lines into journal lines of the book. CommitRefusal runs first and changes
// nothing: it looks for lines that cannot be written, new journal names that do not fit the
// dictionary and months that would grow too long. CommitImport then takes the lines in order,
// registers their missing names so that each line holds codes, and inserts the line by date; the
// learned text pairs are handed over after the last line. Both ask IsAdded which lines count, so
// the check and the writing agree.
constexpr int kMonthLineLimit = 1000;
constexpr int kAppend = 32767;

// A Duplicate or Error line is not added even when it is not excluded; a Check line is added only
// when there is an account to give it.
bool IsAdded(const ImportLine& line, int unassignedKamoku) {
    return !line.excluded && (line.state == ImportState::New ||
                              (line.state == ImportState::Check && unassignedKamoku != 0));
}

// The position of a date in its book month, as the date sort orders the month.
int SortKey(int date, int bookMonth) {
    // Days after the settlement day go into the next book month, so one book month can hold days
    // of two calendar months, and the earlier must sort first. In book month 4, 25 March gives 11
    // * 256 + 25 = 2841 and 10 April gives 12 * 256 + 10 = 3082. In book month 1, December
    // likewise gets 11 and January 12.
    int month = (date >> 8) & 0xFF;
    int day = date & 0xFF;
    return (month > bookMonth ? month - bookMonth : month - bookMonth + 12) * 256 + day;
}

// After the last filled line dated on or before the date.
int InsertPosition(const Book& book, const ImportLine& line) {
    const MonthArray& lines = book.MonthLines(line.year, line.bookMonth);
    int key = SortKey(line.date, line.bookMonth);
    // Searching from the end puts the line behind those already on its day, so import lines of one
    // day keep their order. When no filled line is that early, the result is 0, the top of the
    // month.
    for (int index = static_cast<int>(lines.size()) - 1; index >= 0; --index) {
        const LineRecord& existing = lines[index];
        // A line holding nothing but a date counts as empty, so its date does not decide the
        // place.
        bool empty = existing.amount == 0 && existing.debitKamoku == 0 &&
                     existing.creditKamoku == 0 && existing.debitTekiyo == 0 &&
                     existing.creditTekiyo == 0;
        if (!empty && SortKey(existing.date, line.bookMonth) <= key) {
            return index + 1;
        }
    }
    return 0;
}

// The description group linked to the account (member 1 of its shown list), else the root.
DicPath TekiyoPathOf(const Dic& dic, int kamoku) {
    DicPath path;
    path.Reset(kCodeTekiyoRoot);
    if (kamoku != 0 && dic.GetShowUpperBound(kamoku) >= 1) {
        int linked = dic.GetShowAt(kamoku, 1);
        // The range is tested before the code is used for look-ups; a member that is not a
        // description group leaves the path at the root.
        if (linked > 0 && linked <= dic.GetUpperBound() && dic.IsGroupParentByCode(linked) &&
            dic.GetAtClassByCode(linked) == kClassTekiyo) {
            path.Push(linked);
        }
    }
    return path;
}

int RegisterTekiyo(Book& book, const std::string& name, int kamoku, Prompter& prompter,
                   int& registered) {
    Dic& dic = book.GetDic();
    // Asked before RegisterItem, because afterwards a new name could not be told from an old one.
    // An item that existed is neither put into the show list nor counted again, as when two lines
    // bring the same new description.
    bool existed = dic.FindCodeByNameAndClass(name, kClassTekiyo) != 0;
    int code = RegisterItem(dic, name, kClassTekiyo, prompter);
    // A group cannot be a line's description, so the line goes without one.
    if (code != 0 && dic.IsGroupParentByCode(code)) {
        return 0;
    }
    if (code != 0 && !existed) {
        InsertAtCodeInShow(dic, TekiyoPathOf(dic, kamoku), kAppend, code);
        dic.MarkChanged();
        ++registered;
    }
    return code;
}

// A journal name registered as the dictionary's registration does: in its dictionary's root,
// after the items shown there.
int RegisterInRoot(Dic& dic, const NewName& name, Prompter& prompter, int& registered) {
    // Several lines can carry the same new name: the first registers it and the later ones get its
    // code here.
    if (int existing = dic.FindCodeByNameAndClass(name.name, name.dicClass)) {
        return dic.IsGroupParentByCode(existing) ? 0 : existing;
    }
    int code = RegisterItem(dic, name.name, name.dicClass, prompter);
    if (code == 0) {
        return 0;
    }
    int root = name.dicClass == kClassTekiyo ? kCodeTekiyoRoot : kCodeKamokuRoot;
    DicPath path;
    path.Reset(root);
    InsertAtCodeInShow(dic, path, kAppend, code);
    SetGroupParent(dic, code, root);
    dic.MarkChanged();
    ++registered;
    return code;
}

void RegisterNewNames(Dic& dic, ImportLine& line, Prompter& prompter, int& registered) {
    for (const NewName& name : line.newNames) {
        // A result of 0 is stored as well and leaves that column without an item.
        int code = RegisterInRoot(dic, name, prompter, registered);
        switch (name.column) {
            case kColDebitKamoku:
                line.debitKamoku = code;
                break;
            case kColDebitTekiyo:
                line.debitTekiyo = code;
                break;
            case kColCreditKamoku:
                line.creditKamoku = code;
                break;
            default:
                line.creditTekiyo = code;
        }
    }
    line.newNames.clear();
}

void WriteLine(Book& book, const ImportLine& line) {
    // The place is worked out anew for each line, since earlier inserts shift the month. The line
    // must be inserted before its columns are set, as they are addressed by this position.
    int position = InsertPosition(book, line);
    book.InsertLineAt(line.year, line.bookMonth, position, line.date);
    book.SetAt(line.year, line.bookMonth, position, 1, line.debitKamoku);
    book.SetAt(line.year, line.bookMonth, position, 2, line.debitTekiyo);
    book.SetAt(line.year, line.bookMonth, position, 4, line.creditKamoku);
    book.SetAt(line.year, line.bookMonth, position, 5, line.creditTekiyo);
    book.SetAmountAt(line.year, line.bookMonth, position, line.amount);
}

// The notice of a full code space when the journal names to register do not fit, or empty.
std::string RegistrationRefusal(const Dic& dic, const std::vector<ImportLine>& lines,
                                int unassignedKamoku) {
    // Keyed by name and class: a name on three lines needs one code, but the same name as account
    // and as description needs two.
    std::set<std::pair<std::string, int>> names;
    for (const ImportLine& line : lines) {
        if (IsAdded(line, unassignedKamoku)) {
            for (const NewName& name : line.newNames) {
                if (dic.FindCodeByNameAndClass(name.name, name.dicClass) == 0) {
                    names.insert({name.name, name.dicClass});
                }
            }
        }
    }
    if (static_cast<int>(names.size()) <= FreeRegisterCodes(dic)) {
        return {};
    }
    return "項目数が限界"_j + std::to_string(kMaxItemCount) + "を超えるので登録できません。"_j;
}

}  // namespace

std::string CommitRefusal(const Book& book, const std::vector<ImportLine>& lines,
                          int unassignedKamoku) {
    std::map<std::pair<int, int>, int> added;
    for (const ImportLine& line : lines) {
        if (line.excluded) {
            continue;
        }
        if (line.state == ImportState::Error) {
            return std::to_string(line.rowNumber) + "行目: "_j + line.reason.Str();
        }
        if (line.state == ImportState::Check && unassignedKamoku == 0) {
            return std::to_string(line.rowNumber) + "行目: "_j + line.reason.Str();
        }
        if (IsAdded(line, unassignedKamoku)) {
            ++added[{line.year, line.bookMonth}];
        }
    }
    if (std::string full = RegistrationRefusal(book.GetDic(), lines, unassignedKamoku);
        !full.empty()) {
        return full;
    }
    for (const auto& [month, count] : added) {
        auto existing = static_cast<int>(book.MonthLines(month.first, month.second).size());
        // Empty lines of the month count too. With 990 lines in the book, 10 more make 1000 and
        // pass, while 11 are refused.
        if (existing + count > kMonthLineLimit) {
            return std::to_string(month.first) + "年"_j + std::to_string(month.second) +
                   "月の行数が1000行を超えるため、取り込めません。"_j;
        }
    }
    return {};
}

ImportSummary CommitImport(Book& book, std::vector<ImportLine>& lines, int unassignedKamoku,
                           Prompter& prompter) {
    ImportSummary summary = SummaryOf(lines);
    // Counted again in the loop, as each line is given the account.
    summary.unassigned = 0;
    std::vector<LearnedPair> learned;
    Dic& dic = book.GetDic();
    for (ImportLine& line : lines) {
        if (!IsAdded(line, unassignedKamoku)) {
            continue;
        }
        // The account given here says nothing about the text, so a Check line teaches no pair.
        if (line.state == ImportState::Check) {
            line.CounterKamoku() = unassignedKamoku;
            ++summary.unassigned;
        } else if (!line.text.empty() && line.newTekiyo.empty()) {
            int tekiyo = line.CounterTekiyo();
            learned.push_back({line.text.Str(), dic.GetAtStringByCode(line.CounterKamoku()),
                               tekiyo == 0 ? "" : dic.GetAtStringByCode(tekiyo), 1});
        }
        // WriteLine stores codes only, so names have to be registered before it.
        RegisterNewNames(dic, line, prompter, summary.registered);
        if (!line.newTekiyo.empty()) {
            line.CounterTekiyo() = RegisterTekiyo(book, line.newTekiyo.Str(), line.CounterKamoku(),
                                                  prompter, summary.registered);
            if (line.state != ImportState::Check && !line.text.empty()) {
                // Pairs hold names instead of codes, so the name is taken before newTekiyo is
                // cleared below.
                learned.push_back({line.text.Str(), dic.GetAtStringByCode(line.CounterKamoku()),
                                   line.newTekiyo.Str(), 1});
            }
            line.newTekiyo.clear();
        }
        WriteLine(book, line);
    }
    LearnPairs(dic, learned);
    return summary;
}

ImportSummary SummaryOf(const std::vector<ImportLine>& lines) {
    ImportSummary summary;
    for (const ImportLine& line : lines) {
        // A duplicate counts as one whether or not it is left out, as the preview leaves it.
        summary.duplicates += line.state == ImportState::Duplicate;
        if (!line.excluded) {
            // Check lines count as imported and as unassigned: one New, one Check and one excluded
            // New line give imported 2, unassigned 1.
            summary.imported += line.state == ImportState::New || line.state == ImportState::Check;
            summary.unassigned += line.state == ImportState::Check;
        }
    }
    return summary;
}

std::string SummaryLine(const ImportSummary& summary) {
    // The number of registered names is left out of this line.
    return "imported " + std::to_string(summary.imported) + ", duplicates " +
           std::to_string(summary.duplicates) + ", unassigned " +
           std::to_string(summary.unassigned);
}

}  // namespace ledgora
