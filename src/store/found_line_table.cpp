// Result rows: texts made only for the cells asked for, sorting on numbers and name ranks.
#include "store/found_line_table.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "store/book.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/group_digits.h"

namespace ledgora {
namespace {

// Keeps the positions of found lines and reads the lines from the book whenever a cell, a total or
// a sort key needs them. Search stores its conditions and runs Refresh, which finds the rows, adds
// up their amounts and applies the chosen sort again. Because rows are positions, an edit of the
// books can leave them out of step until the next Refresh.
std::string DateText(DateKey date) {
    // The key holds the date as decimal digits: 20240405 gives 2024/4/5, without leading zeros.
    return std::to_string(date / 10000) + "/" + std::to_string(date / 100 % 100) + "/" +
           std::to_string(date % 100);
}

int CodeOf(const LineRecord& line, FoundColumn column) {
    switch (column) {
        case FoundColumn::DebitKamoku:
            return line.debitKamoku;
        case FoundColumn::DebitTekiyo:
            return line.debitTekiyo;
        case FoundColumn::CreditKamoku:
            return line.creditKamoku;
        // Stands for CreditTekiyo, so callers rule out the date, amount and month columns first.
        default:
            return line.creditTekiyo;
    }
}

bool IsNameColumn(FoundColumn column) {
    return column != FoundColumn::Date && column != FoundColumn::Amount &&
           column != FoundColumn::BookMonth;
}

// The place of each code when the names are put in byte order; "※" and blank come first.
std::vector<int> NameRanks(const Dic& dic) {
    // The upper bound is itself a code, hence one more entry than its value.
    std::vector<int> codes(static_cast<std::size_t>(dic.GetUpperBound()) + 1);
    std::iota(codes.begin(), codes.end(), 0);
    auto name = [&](int code) -> const std::string& {
        static const std::string empty;
        return code == kCodeKome ? empty : dic.GetAtStringByCode(code);
    };
    std::stable_sort(codes.begin(), codes.end(), [&](int a, int b) { return name(a) < name(b); });
    std::vector<int> ranks(codes.size());
    // Turns the sorted list of codes round into a rank for each code. If the order is 0, 2, 3, 1,
    // code 1 gets rank 3 and code 2 gets rank 1. Codes with equal names still get separate ranks,
    // in code order.
    for (std::size_t place = 0; place < codes.size(); ++place) {
        ranks[codes[place]] = static_cast<int>(place);
    }
    return ranks;
}

// The line of a found position; nullptr when the books no longer hold it.
const LineRecord* LineAt(const Book& book, const FoundLine& found) {
    const MonthArray& lines = book.MonthLines(found.year, found.month);
    // Only the position is checked, so after an edit it may hold a different line than the one
    // found.
    return static_cast<std::size_t>(found.line) < lines.size() ? &lines[found.line] : nullptr;
}

}  // namespace

const std::string& FoundColumnHeading(FoundColumn column) {
    // The order must follow FoundColumn, whose value is the index.
    static const std::array<std::string, kFoundColumnCount> headings{
        "日付"_j, "借方科目"_j, "借方摘要"_j, "貸方科目"_j, "貸方摘要"_j, "金額"_j, "帳簿の月"_j};
    return headings[static_cast<int>(column)];
}

void FoundLineTable::Search(const LineSearchConditions& conditions) {
    conditions_ = conditions;
    Refresh();
}

void FoundLineTable::Refresh() {
    rows_ = FindLines(book_, conditions_);
    total_ = 0;
    for (const FoundLine& row : rows_) {
        // Indexed without a check, as the rows were found in these same books just before.
        total_ += book_.MonthLines(row.year, row.month)[row.line].amount;
    }
    // The search already gives ascending date order, so that choice needs no sort.
    if (sortColumn_ != FoundColumn::Date || !ascending_) {
        Sort();
    }
}

// Goes back to date order first; otherwise rows with equal keys would keep the order of the
// previous sort.
void FoundLineTable::SortBy(FoundColumn column, bool ascending) {
    sortColumn_ = column;
    ascending_ = ascending;
    // Rows of equal keys keep the date order of the search.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const FoundLine& a, const FoundLine& b) { return a.date < b.date; });
    Sort();
}

void FoundLineTable::Sort() {
    std::vector<int> ranks;
    // The ranks cost a sort of the whole dictionary, so they are made once per sort and only for
    // name columns; the other keys never read them.
    if (IsNameColumn(sortColumn_)) {
        ranks = NameRanks(book_.GetDic());
    }
    auto key = [&](const FoundLine& row) -> double {
        const LineRecord* line = LineAt(book_, row);
        switch (sortColumn_) {
            case FoundColumn::Date:
                return row.date;
            case FoundColumn::Amount:
                return line != nullptr ? line->amount : 0;
            case FoundColumn::BookMonth:
                // Months count on across years: 2023/12 gives 24288 and 2024/1 gives 24289.
                return row.year * 12.0 + row.month;
            default:
                // A row whose line is gone sorts with key 0 instead of reading past the month.
                return line != nullptr ? ranks[CodeOf(*line, sortColumn_)] : 0;
        }
    };
    std::vector<std::pair<double, FoundLine>> keyed;
    keyed.reserve(rows_.size());
    for (const FoundLine& row : rows_) {
        // Keys are worked out once per row, so the comparisons need no look-up in the books.
        keyed.emplace_back(key(row), row);
    }
    bool ascending = ascending_;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        // Descending swaps the operands rather than reversing the result, so rows of equal keys
        // stay in ascending date order both ways.
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (std::size_t index = 0; index < keyed.size(); ++index) {
        rows_[index] = keyed[index].second;
    }
}

const LineRecord* FoundLineTable::LineOf(int row) const {
    // Must come before rows_ is indexed; CellText relies on it too and shows an empty text for
    // such a row.
    if (row < 0 || row >= RowCount()) {
        return nullptr;
    }
    return LineAt(book_, rows_[row]);
}

std::string FoundLineTable::CellText(int row, FoundColumn column) const {
    const LineRecord* line = LineOf(row);
    if (line == nullptr) {
        return {};
    }
    const FoundLine& found = rows_[row];
    switch (column) {
        case FoundColumn::Date:
            return DateText(found.date);
        case FoundColumn::Amount:
            return GroupDigits(AmountText(line->amount));
        case FoundColumn::BookMonth:
            return std::to_string(found.year) + "/" + std::to_string(found.month);
        default: {
            int code = CodeOf(*line, column);
            return code == kCodeKome ? std::string() : book_.GetDic().GetAtStringByCode(code);
        }
    }
}

}  // namespace ledgora
