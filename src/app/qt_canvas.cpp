// QPainter drawing of the canvas operations, with window-style exclusive right and bottom edges.
#include "app/qt_canvas.h"

#include "app/qt_paint.h"
#include "app/qt_text.h"

namespace ledgora {

// Draws through a QPainter into an image held by reference, which must outlive the canvas, and
// gathers the union of the areas drawn. Painter() opens the painter on first use and hands out the
// same one afterwards, while text measuring needs only the stored metrics. Pen, brush and
// composition mode stay on the painter between calls, so a method must set what it depends on and
// undo what would disturb the next one.
QtCanvas::QtCanvas(QImage& image, const QFont& font) : image_(image), font_(font), metrics_(font) {}

QtCanvas::~QtCanvas() {
    if (painter_) {
        painter_->end();
    }
}

QPainter& QtCanvas::Painter() {
    if (!painter_) {
        painter_.emplace(&image_);
        painter_->setFont(font_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void QtCanvas::Touch(const QRect& rect) {
    // united ignores a null rectangle, so the first area is taken as it is and not stretched to
    // the origin.
    touched_ = touched_.united(rect);
}

void QtCanvas::FillRect(const Rect& rect, Rgb color) {
    Painter().fillRect(ToQRect(rect), ToQColor(color));
    Touch(ToQRect(rect));
}

void QtCanvas::DrawLine(int x1, int y1, int x2, int y2, Rgb color) {
    Rect pixels = LinePixels(x1, y1, x2, y2);
    if (pixels.IsEmpty()) {
        return;
    }
    DrawPixelLine(Painter(), pixels, color);
    Touch(ToQRect(pixels));
}

void QtCanvas::DrawText(const Rect& rect, const std::string& text, TextAlign align, Rgb color) {
    QPainter& painter = Painter();
    painter.setPen(ToQColor(color));
    painter.drawText(ToQRect(rect), AlignmentOf(align) | Qt::TextSingleLine, ToQString(text));
    Touch(ToQRect(rect));
}

void QtCanvas::InvertRect(const Rect& rect) {
    QPainter& painter = Painter();
    // XOR with white flips every colour bit, so 0x000080 becomes 0xFFFF7F and a second call
    // restores it. The mode has to go back to SourceOver, or later drawing would be XORed too.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(ToQRect(rect), Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Touch(ToQRect(rect));
}

int QtCanvas::TextWidth(const std::string& text) const {
    return metrics_.horizontalAdvance(ToQString(text));
}

FontMetrics QtCanvas::Metrics() const {
    return {metrics_.height(), metrics_.averageCharWidth()};
}

void QtCanvas::DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) {
    if (rect.IsEmpty()) {
        return;
    }
    PaintFramedRect(Painter(), ToQRect(rect), border, fill);
    Touch(ToQRect(rect));
}

void QtCanvas::DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) {
    if (rect.IsEmpty()) {
        return;
    }
    QRect area = ToQRect(rect);
    QPainter& painter = Painter();
    painter.setPen(QPen(ToQColor(border), 0));
    // A hatch brush paints only its lines, so a white ground goes under it first.
    if (fill.hatch != Hatch::Solid) {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(area.adjusted(0, 0, -1, -1), radius, radius);
    }
    painter.setBrush(QBrush(ToQColor(fill.color), BrushOf(fill.hatch)));
    // The outline reaches one pixel beyond the given width and height: an area 20 wide is passed
    // as 19 and covers 20 pixels.
    painter.drawRoundedRect(area.adjusted(0, 0, -1, -1), radius, radius);
    painter.setBrush(Qt::NoBrush);
    Touch(area);
}

// The pixels move at the surface's resolution: the area is in the view's units.
void QtCanvas::ScrollArea(const Rect& area, int dy) {
    qreal ratio = image_.devicePixelRatio();
    QRect bounds(QPoint(0, 0), (QSizeF(image_.size()) / ratio).toSize());
    QRect region = ToQRect(area).intersected(bounds);
    if (region.isEmpty() || dy == 0) {
        return;
    }
    // QImage::copy counts in device pixels: at ratio 2 a region at (10,20) is copied from (20,40).
    QRect pixels((QPointF(region.topLeft()) * ratio).toPoint(),
                 (QSizeF(region.size()) * ratio).toSize());
    QImage moved = image_.copy(pixels);
    moved.setDevicePixelRatio(ratio);
    QPainter& painter = Painter();
    painter.save();
    // The clip keeps the shifted copy inside the region. With dy -16 the bottom 16 rows keep their
    // old pixels until something draws there.
    painter.setClipRect(region);
    painter.drawImage(region.topLeft() + QPoint(0, dy), moved);
    painter.restore();
    Touch(region);
}

}  // namespace ledgora
