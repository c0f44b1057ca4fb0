// The page loop of a print job on a printer, a preview or a PDF writer.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>

#include "print/page_frame.h"
#include "print/print_document.h"

namespace ledgora {

enum class PrintOutcome { Printed, NoBodyRow, Cancelled };

// Pages of a chosen range; 0 as the first or last page means the document's own.
struct PageRange {
    int from = 0;
    int to = 0;
};

// Asked before each page with its number and the last page; false cancels the job.
using BeforePage = std::function<bool(int page, int lastPage)>;

// Draws the pages of the range with the font into the painter's open device.
PrintOutcome PrintPages(QPainter& painter, QPagedPaintDevice& device, PrintDocument& document,
                        const PageMargins& margins, const QFont& font, PageRange range,
                        const BeforePage& beforePage = {});

}  // namespace ledgora
