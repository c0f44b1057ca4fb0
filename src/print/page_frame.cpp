// Page frame values: margins in device units, line height and the seven lines of the frame.
#include "print/page_frame.h"

#include <cstdint>

namespace ledgora {
namespace {

constexpr int kHundredthsPerMillimetre = 100;
constexpr int kHundredthsPerInch = 2540;
// Blank line, heading box of three, column headings and the footer of two.
constexpr int kFrameLines = 7;

int ToDevice(int millimetres, int dpi) {
    std::int64_t hundredths = static_cast<std::int64_t>(millimetres) * kHundredthsPerMillimetre;
    return static_cast<int>(hundredths * dpi / kHundredthsPerInch);
}

}  // namespace

Rect ApplyMargins(const Rect& page, const PageMargins& margins, int dpiX, int dpiY) {
    return {page.left + ToDevice(margins.left, dpiX), page.top + ToDevice(margins.top, dpiY),
            page.right - ToDevice(margins.right, dpiX),
            page.bottom - ToDevice(margins.bottom, dpiY)};
}

Rect PageFrame::Band(int from, int to) const {
    return {printable.left, printable.top + from * LineHeight, printable.right,
            printable.top + to * LineHeight};
}

std::optional<PageFrame> ComputePageFrame(const Rect& printable, const FontMetrics& metrics) {
    PageFrame frame;
    frame.printable = printable;
    frame.LineHeight = metrics.height * 5 / 3;
    frame.CharWidth = metrics.averageCharWidth;
    if (frame.LineHeight <= 0 || printable.Width() <= 0 || printable.Height() <= 0) {
        return std::nullopt;
    }
    frame.lines = printable.Height() / frame.LineHeight;
    frame.rows = frame.lines - kFrameLines;
    if (frame.rows < 1) {
        return std::nullopt;
    }
    return frame;
}

}  // namespace ledgora
