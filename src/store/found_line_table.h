// The rows of a search result: found lines with their cell texts, total, sort and re-search.
#pragma once

#include <string>
#include <vector>

#include "store/line_search.h"

namespace ledgora {

class Book;

// The columns of the result list, in the order shown.
enum class FoundColumn : int {
    Date,
    DebitKamoku,
    DebitTekiyo,
    CreditKamoku,
    CreditTekiyo,
    Amount,
    BookMonth,
};
constexpr int kFoundColumnCount = 7;

// The heading of a column (code page 932).
const std::string& FoundColumnHeading(FoundColumn column);

class FoundLineTable {
public:
    explicit FoundLineTable(const Book& book) : book_(book) {}

    // Finds the lines of the conditions, in date order.
    void Search(const LineSearchConditions& conditions);
    // The same search again, after the books changed; the chosen sort stays.
    void Refresh();
    void SortBy(FoundColumn column, bool ascending);

    const LineSearchConditions& Conditions() const { return conditions_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const FoundLine& RowAt(int row) const { return rows_[row]; }
    const std::vector<FoundLine>& Rows() const { return rows_; }
    double Total() const { return total_; }

    // The text of a cell as the list shows it: the date with its year, names ("※" left
    // empty), the amount grouped by three, the book month as year/month.
    std::string CellText(int row, FoundColumn column) const;
    // The line a row stands for; nullptr when the books no longer hold it.
    const LineRecord* LineOf(int row) const;

private:
    void Sort();

    const Book& book_;
    LineSearchConditions conditions_;
    std::vector<FoundLine> rows_;
    double total_ = 0;
    FoundColumn sortColumn_ = FoundColumn::Date;
    bool ascending_ = true;
};

}  // namespace ledgora
