// The print of a report table: heading box, column headings and rows in the page frame.
#pragma once

#include <string>

#include "print/my_print_array.h"
#include "print/print_document.h"

namespace ledgora {

class ArrayPrint : public PrintDocument {
public:
    // company: the page setup's company name, shown at the right of the note line.
    ArrayPrint(CMyPrintArray& array, std::string company);

    // (upper bound ÷ rows) + 1: an empty table still prints one page.
    int LastPage(const PageFrame& frame) override;
    void DrawPage(Canvas& canvas, const PageFrame& frame, int page) override;
    std::string DocumentTitle() const override;

    // The rectangle of a cell: row over the whole table, column 1..7.
    Rect CellRect(const PageFrame& frame, int row, int column) const;

private:
    void DrawHeadingBox(Canvas& canvas, const PageFrame& frame) const;
    void DrawColumnHeadings(Canvas& canvas, const PageFrame& frame) const;
    void DrawRow(Canvas& canvas, const PageFrame& frame, int row);
    void DrawCells(Canvas& canvas, const PageFrame& frame, int row);
    Rect FullWidthRect(const PageFrame& frame, int row) const;

    CMyPrintArray& array_;
    std::string company_;
};

}  // namespace ledgora
