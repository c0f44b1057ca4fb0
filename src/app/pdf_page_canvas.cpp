// Texts, lines and frames share the one device unit pen, so that drawing them in turn changes
// no state; a fill leaves the pen and the brush as the next drawing finds them useful.
#include "app/pdf_page_canvas.h"

#include <QPaintEngine>
#include <cmath>

#include "app/qt_paint.h"

namespace ledgora {
namespace {

// A pixel and a half at 72 dots per inch, in device units: drawing that keeps this far from a
// glyph shares no pixel with it when the page is seen at that resolution or finer, so the
// order of the two cannot show.
constexpr Rgb kWhite{255, 255, 255};

qreal InkMargin(const QPainter& painter) {
    return std::ceil(painter.device()->logicalDpiX() / 48.0);
}

}  // namespace

PdfPageCanvas::PdfPageCanvas(QPainter& painter)
    : PainterCanvas(painter), batch_(InkMargin(painter)) {}

PdfPageCanvas::~PdfPageCanvas() {
    if (painter_.isActive()) {
        Flush();
    }
}

void PdfPageCanvas::Flush() {
    DrawWaitingFrames();
    if (batch_.Empty()) {
        return;
    }
    painter_.setPen(PenOf(batch_.Color()));
    batch_.Flush(painter_);
}

// Frames drawn in one go are filled and outlined as one shape, which looks the same: they are
// all filled alike, and each outline still lies on top of every fill.
void PdfPageCanvas::DrawWaitingFrames() {
    if (frames_.empty()) {
        return;
    }
    painter_.drawRects(frames_.data(), static_cast<int>(frames_.size()));
    frames_.clear();
}

// What drawing over the area reaches, its one device unit outline included.
void PdfPageCanvas::BeforeDrawingOver(const QRect& area) {
    if (batch_.Touches(QRectF(area).adjusted(-1, -1, 1, 1))) {
        Flush();
    }
}

bool PdfPageCanvas::Suits(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Pdf &&
           painter.layoutDirection() != Qt::RightToLeft;
}

std::unique_ptr<PainterCanvas> PageCanvasFor(QPainter& painter) {
    if (PdfPageCanvas::Suits(painter)) {
        return std::make_unique<PdfPageCanvas>(painter);
    }
    return std::make_unique<PainterCanvas>(painter);
}

// The pen and the brush are made again only for a new colour: the painter compares a brush by
// identity, and making either costs more than drawing a frame with it.
const QPen& PdfPageCanvas::PenOf(Rgb color) {
    if (!penColor_ || *penColor_ != color) {
        pen_ = QPen(ToQColor(color), 0);
        penColor_ = color;
    }
    return pen_;
}

const QBrush& PdfPageCanvas::SolidBrushOf(Rgb color) {
    if (!brushColor_ || *brushColor_ != color) {
        brush_ = QBrush(ToQColor(color));
        brushColor_ = color;
    }
    return brush_;
}

void PdfPageCanvas::FillRect(const Rect& rect, Rgb color) {
    FillArea(ToQRect(rect), SolidBrushOf(color));
}

void PdfPageCanvas::FillArea(const QRect& area, const QBrush& brush) {
    BeforeDrawingOver(area);
    DrawWaitingFrames();
    painter_.setPen(Qt::NoPen);
    UseBrush(brush);
    painter_.drawRect(area);
}

// An equal brush of another identity would still count as a change.
void PdfPageCanvas::UseBrush(const QBrush& brush) {
    if (painter_.brush() != brush) {
        painter_.setBrush(brush);
    }
}

void PdfPageCanvas::DrawLine(int x1, int y1, int x2, int y2, Rgb color) {
    Rect pixels = LinePixels(x1, y1, x2, y2);
    if (!pixels.IsEmpty()) {
        BeforeDrawingOver(ToQRect(pixels));
        DrawWaitingFrames();
        DrawPixelLine(painter_, pixels, color);
    }
}

void PdfPageCanvas::InvertRect(const Rect& rect) {
    BeforeDrawingOver(ToQRect(rect));
    DrawWaitingFrames();
    PainterCanvas::InvertRect(rect);
}

void PdfPageCanvas::DrawText(const Rect& rect, const std::string& text, TextAlign align,
                             Rgb color) {
    KnownText& known = Known(text);
    const ShapedLine* shaped = Shaped(known);
    if (shaped != nullptr) {
        DrawShaped(*shaped, ToQRect(rect), AlignmentOf(align), color);
        return;
    }
    Flush();
    painter_.setPen(PenOf(color));
    painter_.drawText(ToQRect(rect), AlignmentOf(align) | Qt::TextSingleLine, known.text);
}

const ShapedLine* PdfPageCanvas::Shaped(KnownText& known) {
    if (!known.shapeTried) {
        known.shaped = ShapeLine(known.text, painter_.font(), painter_.layoutDirection());
        known.shapeTried = true;
    }
    return known.shaped ? &*known.shaped : nullptr;
}

// An empty rectangle draws nothing, as with drawText. Texts of one colour wait in the batch;
// one that does not fit (or has more than plain glyphs) is drawn at once, after the texts
// before it.
void PdfPageCanvas::DrawShaped(const ShapedLine& shaped, const QRect& rect, Qt::Alignment alignment,
                               Rgb color) {
    if (rect.isEmpty()) {
        return;
    }
    LinePlacement place = PlaceLine(shaped, QRectF(rect), alignment);
    bool gatherable = !place.clipped && !shaped.pieces.empty();
    if (!batch_.Empty() && (!gatherable || batch_.Color() != color)) {
        Flush();
    }
    if (gatherable) {
        batch_.Add(shaped, place.origin, color);
        return;
    }
    DrawWaitingFrames();
    painter_.setPen(PenOf(color));
    DrawAtOnce(shaped, rect, place);
}

// Clipped as drawText clips, to the rectangle as given.
void PdfPageCanvas::DrawAtOnce(const ShapedLine& shaped, const QRect& rect, LinePlacement place) {
    if (place.clipped) {
        painter_.save();
        painter_.setClipRect(QRectF(rect), Qt::IntersectClip);
    }
    for (const QGlyphRun& run : shaped.runs) {
        painter_.drawGlyphRun(place.origin, run);
    }
    if (place.clipped) {
        painter_.restore();
    }
}

void PdfPageCanvas::DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) {
    if (rect.IsEmpty()) {
        return;
    }
    QRect area = ToQRect(rect);
    QRect outline = area.adjusted(0, 0, -1, -1);
    if (fill.hatch == Hatch::Solid) {
        // One rectangle filled and outlined: the outline covers the edge the fill leaves out.
        BeforeDrawingOver(area);
        if (!frames_.empty() && (framePen_ != border || frameFill_ != fill.color)) {
            DrawWaitingFrames();
        }
        if (frames_.empty()) {
            painter_.setPen(PenOf(border));
            UseBrush(SolidBrushOf(fill.color));
            framePen_ = border;
            frameFill_ = fill.color;
        }
        frames_.push_back(outline);
        return;
    }
    FillArea(area, SolidBrushOf(kWhite));
    FillArea(area, QBrush(ToQColor(fill.color), BrushOf(fill.hatch)));
    painter_.setPen(PenOf(border));
    UseBrush(Qt::NoBrush);
    painter_.drawRect(outline);
}

void PdfPageCanvas::DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) {
    if (rect.IsEmpty()) {
        return;
    }
    BeforeDrawingOver(ToQRect(rect));
    DrawWaitingFrames();
    painter_.setPen(PenOf(border));
    UseBrush(QBrush(ToQColor(fill.color), BrushOf(fill.hatch)));
    painter_.drawRoundedRect(ToQRect(rect).adjusted(0, 0, -1, -1), radius, radius);
}

}  // namespace ledgora
