// The print of an aggregation window's table: its rows in the screen's columns, page by page,
// with the totals row after the last row and, with the graph option, the ratio bars.
#pragma once

#include <string>
#include <vector>

#include "aggregation/syukei_table_bar.h"
#include "print/my_print_array.h"
#include "print/print_cell.h"
#include "print/screen_grid_print.h"

namespace ledgora {

// What the aggregation screen shows, in printed columns, taken when the print starts.
struct SyukeiScreenSnapshot {
    struct Cell {
        std::string text;
        int kind = kCellCentered;  // the print cell kind of a text
        bool isBar = false;        // a ratio bar instead of a text
        RatioBar bar;
        bool hatched = false;  // the bar is filled with a back-diagonal hatch, not solid
    };
    struct Row {
        std::vector<Cell> cells;  // one per printed column
        CellFrame frame = CellFrame::Plain;
    };

    bool ledger = false;   // the ledger's grid: a narrow date column and a wide text column
    std::string title;     // cell 10, with "（" cell 0 "）" on the detail and ledger screens
    std::string subtitle;  // cell 20
    std::vector<std::string> headings;  // one per printed column
    std::vector<std::string> totals;
    std::vector<bool> totalsAmount;
    std::vector<Row> rows;  // rows 0 .. PrintLines

    int Columns() const { return static_cast<int>(headings.size()); }
};

class SyukeiScreenPrint : public ScreenGridPrint {
public:
    SyukeiScreenPrint(SyukeiScreenSnapshot snapshot, std::string company);

    Rect CellRect(const PageFrame& frame, int row, int column) const override;

private:
    int LineCount() const override { return static_cast<int>(snapshot_.rows.size()); }
    int ColumnCount() const override { return snapshot_.Columns(); }
    const std::string& Title() const override { return snapshot_.title; }
    const std::string& Subtitle() const override { return snapshot_.subtitle; }
    const std::string& Heading(int column) const override { return snapshot_.headings[column]; }
    std::pair<std::string, bool> Totals(int column) const override {
        return {snapshot_.totals[column], snapshot_.totalsAmount[column]};
    }
    void DrawLine(Canvas& canvas, const PageFrame& frame, int row) const override;

    SyukeiScreenSnapshot snapshot_;
};

// The printed bar in black and white: from the cell's left edge over its lower two fifths,
// solid or hatched, its label centered in the whole cell; nothing for a share of zero or none.
void DrawPrintedBar(Canvas& canvas, const Rect& cell, const RatioBar& bar, bool hatched);

// The snapshot as a report table, for the command line's text output: the headings, one row
// of kind "1" per table row (a bar as its share in percent) and the totals as a row of kind "4".
void SyukeiScreenTable(const SyukeiScreenSnapshot& snapshot, CMyPrintArray& array);

}  // namespace ledgora
