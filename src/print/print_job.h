// One print job (or preview): the frame from the first page, then page after page.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "print/page_frame.h"
#include "print/print_document.h"

namespace ledgora {

// Shown when the print font and the margins leave no room for one body row.
const std::string& NoBodyRowMessage();

class PrintJob {
public:
    PrintJob(PrintDocument& document, PageMargins margins);

    // The frame values from the device's page rectangle, resolution and the print font's
    // metrics (the canvas has the font selected); false when not one body row fits.
    bool Begin(const Canvas& canvas, const Rect& page, int dpiX, int dpiY);
    const PageFrame& Frame() const { return *frame_; }
    int LastPage() const { return lastPage_; }
    // Draws the page and its footer "page / last".
    void DrawPage(Canvas& canvas, int page);

private:
    PrintDocument& document_;
    PageMargins margins_;
    std::optional<PageFrame> frame_;
    int lastPage_ = 0;
};

// The footer text of a page: "3 / 12".
std::string PageFooterText(int page, int lastPage);

}  // namespace ledgora
