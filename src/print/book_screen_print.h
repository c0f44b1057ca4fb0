// The print of the book month on the screen: its lines in the screen's columns, page by page,
// with the totals row after the last line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/my_print_array.h"
#include "print/print_document.h"

namespace ledgora {

constexpr int kBookScreenColumns = 6;

// What the book screen shows, taken from the window when the print starts.
struct BookScreenSnapshot {
    struct Cell {
        std::string text;
        int kind = 0;  // cell kind: 2 for the date, 1 for the amount, 0 for names
    };
    using Line = std::array<Cell, kBookScreenColumns>;

    std::string title;  // form button + "（" + month caption + "）"
    std::array<std::string, kBookScreenColumns> headings;  // cells 30..35
    std::array<std::string, kBookScreenColumns> totals;    // cells 50..55, 55 left empty
    std::array<bool, kBookScreenColumns> totalsAmount{};   // the totals cell is an amount
    bool suitotyo = false;
    std::vector<Line> lines;  // lines 0 .. PrintLines
};

class BookScreenPrint : public PrintDocument {
public:
    BookScreenPrint(BookScreenSnapshot snapshot, std::string company);

    // (PrintLines + 1) ÷ rows + 1, which leaves room for the totals row.
    int LastPage(const PageFrame& frame) override;
    void DrawPage(Canvas& canvas, const PageFrame& frame, int page) override;

    // The rectangle of printed column j on body row r (counted over the whole print).
    Rect CellRect(const PageFrame& frame, int row, int column) const;

private:
    void DrawHeadingBox(Canvas& canvas, const PageFrame& frame) const;
    void DrawHeadings(Canvas& canvas, const PageFrame& frame) const;
    void DrawLine(Canvas& canvas, const PageFrame& frame, int line) const;
    void DrawTotals(Canvas& canvas, const PageFrame& frame, int row) const;

    BookScreenSnapshot snapshot_;
    std::string company_;
};

// The snapshot as a report table, for the command line's text output: the headings, one row
// of kind "1" per line and the totals as a row of kind "4" in their printed columns.
void BookScreenTable(const BookScreenSnapshot& snapshot, CMyPrintArray& array);

}  // namespace ledgora
