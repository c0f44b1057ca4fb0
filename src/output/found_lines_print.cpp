// Found lines as a report table: date, both sides' names, amount and book month.
#include "output/found_lines_print.h"

#include "store/found_line_table.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the report of a search: PrintFoundLines sets the title, layout and headings, adds a row
// for each found line through RowTexts, and closes with the count and the total. Cells and
// headings are both indexed by FoundColumn, so the widths and type lists have to follow its order.
CMyPrintArray::Texts RowTexts(const FoundLineTable& table, int row) {
    CMyPrintArray::Texts cells;
    for (int column = 0; column < kFoundColumnCount; ++column) {
        cells[column] = table.CellText(row, static_cast<FoundColumn>(column));
    }
    // The amount cell groups its digits itself.
    const LineRecord* line = table.LineOf(row);
    // Replaces the text the loop stored; a row without a line record gets an empty amount.
    cells[static_cast<int>(FoundColumn::Amount)] = line ? AmountText(line->amount) : "";
    return cells;
}

}  // namespace

void PrintFoundLines(CMyPrintArray& array, const FoundLineTable& table) {
    array.Reset();
    array.PrintTitle = "仕訳の検索結果"_j;
    array.PrintNote = std::to_string(table.RowCount()) + "件"_j;
    array.SetWidths(0, {8, 10, 10, 10, 10, 9, 6});
    array.SetNormalTypes({0, 3, 3, 3, 3, 1, 0});
    array.SetTotalTypes({0, 3, 3, 3, 3, 1, 0});
    CMyPrintArray::Texts titles;
    for (int column = 0; column < kFoundColumnCount; ++column) {
        titles[column] = FoundColumnHeading(static_cast<FoundColumn>(column));
    }
    array.SetTitles(titles);
    for (int row = 0; row < table.RowCount(); ++row) {
        array.Add("1", RowTexts(table, row));
    }
    // Added even when nothing was found, then with a count of 0. The total stands in the sixth
    // cell, where the type lists above hold their 1.
    array.Add("4", {"合計"_j, std::to_string(table.RowCount()) + "件"_j, "", "", "",
                    AmountText(table.Total()), ""});
}

}  // namespace ledgora
