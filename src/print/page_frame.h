// The page frame of a print job: line height, body rows and the bands of every page.
#pragma once

#include <optional>

#include "platform/canvas.h"

namespace ledgora {

// Page margins in whole millimetres (document settings 20 to 23).
struct PageMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The page rectangle shrunk by the margins, converted at the device's pixels per inch.
Rect ApplyMargins(const Rect& page, const PageMargins& margins, int dpiX, int dpiY);

struct PageFrame {
    Rect printable;      // the page after the margins
    int LineHeight = 0;  // text height × 5 / 3
    int CharWidth = 0;   // average character width
    int lines = 0;       // whole line heights in the printable height
    int rows = 0;        // body rows per page: lines − 7

    // The full-width band from line `from` to line `to`, counted from the printable top.
    Rect Band(int from, int to) const;
    Rect HeadingBox() const { return Band(1, 4); }
    Rect TitleLine() const { return Band(2, 3); }
    Rect NoteLine() const { return Band(3, 4); }
    Rect HeadingsBand() const { return Band(4, 5); }
    Rect Body() const { return Band(5, lines - 2); }
    Rect Footer() const { return Band(lines - 2, lines); }
    // The top of the body slot of a row counted over the whole print.
    int RowTop(int row) const { return Body().top + (row % rows) * LineHeight; }
};

// The frame of a job from the printable rectangle and the print font's metrics; nothing when
// not even one body row fits.
std::optional<PageFrame> ComputePageFrame(const Rect& printable, const FontMetrics& metrics);

}  // namespace ledgora
