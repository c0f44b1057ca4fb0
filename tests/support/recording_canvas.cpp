// The recording canvas of the drawing tests.
#include "support/recording_canvas.h"

#include <algorithm>

#include "text/cp932.h"

namespace ledgora::testing {
namespace {

// Implements a canvas that paints nothing and appends each drawing call to one list, so tests can
// ask what was drawn and in what order. The drawing methods fill one record each and leave fields
// they don't use at neutral values; the queries filter the list without changing it. Text is
// stored converted to UTF-8, while its width is measured on the bytes as passed in.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

void RecordingCanvas::FillRect(const Rect& rect, Rgb color) {
    ops_.push_back({Kind::FillRect, rect, color, {}, {}, TextAlign::Left, 0});
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, Rgb color) {
    ops_.push_back({Kind::Line, {x1, y1, x2, y2}, color, {}, {}, TextAlign::Left, 0});
}

void RecordingCanvas::DrawText(const Rect& rect, const std::string& text, TextAlign align,
                               Rgb color) {
    ops_.push_back({Kind::Text, rect, color, {}, ToUtf8(text), align, 0});
}

void RecordingCanvas::InvertRect(const Rect& rect) {
    ops_.push_back({Kind::Invert, rect, {}, {}, {}, TextAlign::Left, 0});
}

int RecordingCanvas::TextWidth(const std::string& text) const {
    // Counts the bytes before any conversion: at an average width of 6, a two-byte character
    // measures 12. Counting the stored UTF-8 bytes instead would give most Japanese characters
    // three columns.
    return static_cast<int>(text.size()) * metrics_.averageCharWidth;
}

void RecordingCanvas::DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) {
    ops_.push_back(
        {Kind::FramedRect, rect, fill.color, border, {}, TextAlign::Left, 0, fill.hatch});
}

void RecordingCanvas::DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) {
    ops_.push_back(
        {Kind::RoundRect, rect, fill.color, border, {}, TextAlign::Left, radius, fill.hatch});
}

void RecordingCanvas::ScrollArea(const Rect& area, int dy) {
    ops_.push_back({Kind::Scroll, area, {}, {}, {}, TextAlign::Left, dy});
}

int RecordingCanvas::Count(Kind kind) const {
    return static_cast<int>(
        std::count_if(ops_.begin(), ops_.end(), [kind](const Op& op) { return op.kind == kind; }));
}

std::vector<RecordingCanvas::Op> RecordingCanvas::OpsIn(const Rect& area) const {
    std::vector<Op> found;
    for (const Op& op : ops_) {
        // A line's rect holds its end points, which need not be ordered as a rectangle, and a
        // scroll's rect is the area moved, so neither is tested for overlap.
        if (op.kind != Kind::Line && op.kind != Kind::Scroll && op.rect.Intersects(area)) {
            found.push_back(op);
        }
    }
    return found;
}

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> texts;
    for (const Op& op : ops_) {
        if (op.kind == Kind::Text) {
            texts.push_back(op.text);
        }
    }
    return texts;
}

std::vector<std::string> RecordingCanvas::TextsIn(const Rect& area) const {
    std::vector<std::string> texts;
    for (const Op& op : ops_) {
        // Stricter than OpsIn: the whole text rect must fit, shared edges included. For an area
        // from 10 to 50 across, a rect from 10 to 50 counts and one from 10 to 51 does not.
        if (op.kind == Kind::Text && Inside(op.rect, area)) {
            texts.push_back(op.text);
        }
    }
    return texts;
}

}  // namespace ledgora::testing
