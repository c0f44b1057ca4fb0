// The frame is computed at the first page; pages beyond the last or the range end the job.
#include "app/print_pages.h"

#include <algorithm>

#include "app/pdf_page_canvas.h"
#include "print/print_job.h"

namespace ledgora {

PrintOutcome PrintPages(QPainter& painter, QPagedPaintDevice& device, PrintDocument& document,
                        const PageMargins& margins, const QFont& font, PageRange range,
                        const BeforePage& beforePage) {
    painter.setFont(font);
    std::unique_ptr<PainterCanvas> drawing = PageCanvasFor(painter);
    PainterCanvas& canvas = *drawing;
    PrintJob job(document, margins);
    Rect page{0, 0, device.width(), device.height()};
    if (!job.Begin(canvas, page, device.logicalDpiX(), device.logicalDpiY())) {
        return PrintOutcome::NoBodyRow;
    }
    int first = std::max(range.from, 1);
    int last = range.to > 0 ? std::min(range.to, job.LastPage()) : job.LastPage();
    for (int number = first; number <= last; ++number) {
        if (beforePage && !beforePage(number, last)) {
            return PrintOutcome::Cancelled;
        }
        if (number > first) {
            canvas.Flush();
            device.newPage();
        }
        job.DrawPage(canvas, number);
    }
    canvas.Flush();
    return PrintOutcome::Printed;
}

}  // namespace ledgora
