// The print of the book month on the screen: its lines in the screen's columns, page by page,
// with the totals row after the last line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/my_print_array.h"
#include "print/screen_grid_print.h"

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

class BookScreenPrint : public ScreenGridPrint {
public:
    BookScreenPrint(BookScreenSnapshot snapshot, std::string company);

    Rect CellRect(const PageFrame& frame, int row, int column) const override;

private:
    int LineCount() const override { return static_cast<int>(snapshot_.lines.size()); }
    int ColumnCount() const override { return kBookScreenColumns; }
    const std::string& Title() const override { return snapshot_.title; }
    const std::string& Subtitle() const override { return subtitle_; }
    const std::string& Heading(int column) const override { return snapshot_.headings[column]; }
    std::pair<std::string, bool> Totals(int column) const override;
    void DrawLine(Canvas& canvas, const PageFrame& frame, int line) const override;

    BookScreenSnapshot snapshot_;
    std::string subtitle_;  // none
};

// The snapshot as a report table, for the command line's text output: the headings, one row
// of kind "1" per line and the totals as a row of kind "4" in their printed columns.
void BookScreenTable(const BookScreenSnapshot& snapshot, CMyPrintArray& array);

}  // namespace ledgora
