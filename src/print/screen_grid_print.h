// The pages of a screen print: the heading box, the column headings, the lines of each page
// and the totals row in the slot after the last line.
#pragma once

#include <string>
#include <utility>

#include "print/print_document.h"

namespace ledgora {

class ScreenGridPrint : public PrintDocument {
public:
    // (PrintLines + 1) ÷ rows + 1, which leaves room for the totals row.
    int LastPage(const PageFrame& frame) override;
    void DrawPage(Canvas& canvas, const PageFrame& frame, int page) override;
    std::string DocumentTitle() const override { return JoinedTitle(Title(), Subtitle()); }

    // The rectangle of printed column j on body row r (counted over the whole print).
    virtual Rect CellRect(const PageFrame& frame, int row, int column) const = 0;

protected:
    explicit ScreenGridPrint(std::string company) : company_(std::move(company)) {}

    virtual int LineCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual const std::string& Title() const = 0;
    // Left on the note line; empty for none.
    virtual const std::string& Subtitle() const = 0;
    virtual const std::string& Heading(int column) const = 0;
    // The caption of a totals cell and whether it is drawn as an amount.
    virtual std::pair<std::string, bool> Totals(int column) const = 0;
    virtual void DrawLine(Canvas& canvas, const PageFrame& frame, int line) const = 0;

private:
    void DrawHeadingBox(Canvas& canvas, const PageFrame& frame) const;
    void DrawHeadings(Canvas& canvas, const PageFrame& frame) const;
    void DrawTotals(Canvas& canvas, const PageFrame& frame, int row) const;

    std::string company_;
};

}  // namespace ledgora
