// Page drawing: one device unit pens, hatches over a white ground, text in one line.
#include "app/painter_canvas.h"

#include "app/qt_paint.h"
#include "app/qt_text.h"

namespace ledgora {

// Draws page shapes and text through a QPainter it does not own. DrawText and TextWidth share a
// cache, filled by Known, that keeps each text's converted QString and its width. The metrics are
// taken from the painter's font at construction, so a font set on the painter later would no
// longer match the measured widths.
PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter), metrics_(painter.font(), painter.device()) {}

void PainterCanvas::FillRect(const Rect& rect, Rgb color) {
    painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void PainterCanvas::DrawLine(int x1, int y1, int x2, int y2, Rgb color) {
    Rect pixels = LinePixels(x1, y1, x2, y2);
    if (!pixels.IsEmpty()) {
        DrawPixelLine(painter_, pixels, color);
    }
}

void PainterCanvas::DrawText(const Rect& rect, const std::string& text, TextAlign align,
                             Rgb color) {
    painter_.setPen(ToQColor(color));
    painter_.drawText(ToQRect(rect), AlignmentOf(align) | Qt::TextSingleLine, Known(text).text);
}

void PainterCanvas::InvertRect(const Rect& rect) {
    painter_.save();
    // XOR with white flips every colour bit, so inverting the same rectangle twice restores it.
    // save and restore keep the mode from reaching later drawing.
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.fillRect(ToQRect(rect), Qt::white);
    painter_.restore();
}

int PainterCanvas::TextWidth(const std::string& text) const {
    KnownText& known = Known(text);
    // A negative width means not measured yet; texts that are only drawn are never measured.
    if (known.width < 0) {
        known.width = metrics_.horizontalAdvance(known.text);
    }
    return known.width;
}

// Forgets every text past a bound, so a print of texts that never repeat stays small.
PainterCanvas::KnownText& PainterCanvas::Known(const std::string& text) const {
    constexpr std::size_t kMostKnownTexts = 8192;
    auto found = known_.find(text);
    if (found != known_.end()) {
        return found->second;
    }
    if (known_.size() >= kMostKnownTexts) {
        // Clearing ends every reference returned earlier, so callers must not hold one across
        // another call of Known.
        known_.clear();
    }
    return known_.emplace(text, KnownText{ToQString(text), -1, false, std::nullopt}).first->second;
}

FontMetrics PainterCanvas::Metrics() const {
    return {metrics_.height(), metrics_.averageCharWidth()};
}

void PainterCanvas::DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) {
    if (!rect.IsEmpty()) {
        PaintFramedRect(painter_, ToQRect(rect), border, fill);
    }
}

void PainterCanvas::DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) {
    if (rect.IsEmpty()) {
        return;
    }
    // Width 0 makes a cosmetic pen, one device pixel wide at any scale.
    painter_.setPen(QPen(ToQColor(border), 0));
    painter_.setBrush(QBrush(ToQColor(fill.color), BrushOf(fill.hatch)));
    // The outline runs one pixel past the rectangle's size: a width of 100 is drawn as 99 to stay
    // inside.
    painter_.drawRoundedRect(ToQRect(rect).adjusted(0, 0, -1, -1), radius, radius);
    painter_.setBrush(Qt::NoBrush);
}

// Does nothing: both arguments are ignored and what is already painted stays in place.
void PainterCanvas::ScrollArea(const Rect& area, int dy) {
    (void)area;
    (void)dy;
}

}  // namespace ledgora
