// What a print job prints: the page count and the inside of each page's frame.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "print/page_frame.h"

namespace ledgora {

class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    // The last page number, computed once at the first page of a job.
    virtual int LastPage(const PageFrame& frame) = 0;
    // The heading box, the column headings and the body of page 1.. (the footer is the job's).
    virtual void DrawPage(Canvas& canvas, const PageFrame& frame, int page) = 0;
    // The print's title and period as one line, code page 932, for the file's properties.
    virtual std::string DocumentTitle() const = 0;
};

// A title and its period joined by a blank, or whichever of the two is not empty.
std::string JoinedTitle(const std::string& title, const std::string& period);

}  // namespace ledgora
