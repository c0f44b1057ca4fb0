// The cells of the book screens' frame (LayoutTable::Entry) that the view core, the prints
// and both book screens share, numbered row × 10 + column.
#pragma once

namespace ledgora {

enum BookFrameCell : int {
    kCellBookForm = 0,         // 出納帳 or 仕訳帳
    kCellBookMonth = 10,       // the shown month, …月度
    kCellFirstHeading = 30,    // the column headings, one per screen column
    kCellFirstBook = 40,       // the book lines, one cell per screen column
    kCellKeypadAnchor = 43,    // the calculator keypad hangs below this column
    kCellLastBook = 48,        // the last cell of the book band
    kCellBookScrollBar = 49,   // the book's scroll bar, in every mode
    kCellFirstTotals = 50,     // the totals row, one cell per screen column
    kCellRowPosition = 55,     // line / lines, in the totals row's last cell
    kCellPanelTitle = 70,      // the panel's title: the dictionary, calendar or calculator
    kCellFirstPanel = 80,      // the panel, one cell per panel column
    kCellLastPanel = 84,       // the last cell of the panel band
    kCellPanelScrollBar = 89,  // the panel's scroll bar, in every mode
    kCellPrompt = 90,          // the prompt line
};

}  // namespace ledgora
