// The job computes its frame afresh at its first page; nothing is kept across jobs.
#include "print/print_job.h"

#include "print/print_cell.h"
#include "text/cp932.h"

namespace ledgora {

// Runs one print from frame to footer. Begin shrinks the page by the margins, computes the frame
// and takes the last page number from the document; DrawPage lets the document draw and adds the
// footer. DrawPage and Frame() dereference frame_, so Begin must have returned true before either
// is called.
const std::string& NoBodyRowMessage() {
    return "印刷フォントと余白の大きさでは、ページに一行も印刷できません。印刷フォントを小さくするか、余白を狭くしてください。"_j;
}

std::string PageFooterText(int page, int lastPage) {
    return std::to_string(page) + " / " + std::to_string(lastPage);
}

PrintJob::PrintJob(PrintDocument& document, PageMargins margins)
    : document_(document), margins_(margins) {}

bool PrintJob::Begin(const Canvas& canvas, const Rect& page, int dpiX, int dpiY) {
    frame_ = ComputePageFrame(ApplyMargins(page, margins_, dpiX, dpiY), canvas.Metrics());
    if (!frame_) {
        return false;
    }
    // A document may divide by frame.rows, as ScreenGridPrint does; a computed frame has at least
    // one row.
    lastPage_ = document_.LastPage(*frame_);
    return true;
}

void PrintJob::DrawPage(Canvas& canvas, int page) {
    document_.DrawPage(canvas, *frame_, page);
    DrawCenteredText(canvas, frame_->Footer(), PageFooterText(page, lastPage_));
}

}  // namespace ledgora
