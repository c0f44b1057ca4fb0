// Drawing values of the canvas in Qt's terms.
#include "app/qt_paint.h"

namespace ledgora {

// Turns the canvas's rectangles, colours, hatches and alignments into Qt values, and draws pixel
// lines and framed boxes with them. The conversions keep no state. The two drawing functions leave
// their own pen set on the painter, and the framed box also leaves its empty brush.
QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

void DrawPixelLine(QPainter& painter, const Rect& pixels, Rgb color) {
    painter.setPen(QPen(ToQColor(color), 0));
    painter.drawLine(pixels.left, pixels.top, pixels.right - 1, pixels.bottom - 1);
}

QColor ToQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

Qt::BrushStyle BrushOf(Hatch hatch) {
    switch (hatch) {
        case Hatch::Solid:
            return Qt::SolidPattern;
        case Hatch::Horizontal:
            return Qt::HorPattern;
        case Hatch::Vertical:
            return Qt::VerPattern;
        case Hatch::ForwardDiagonal:
            return Qt::FDiagPattern;
        case Hatch::BackwardDiagonal:
            return Qt::BDiagPattern;
        case Hatch::Cross:
            return Qt::CrossPattern;
        case Hatch::DiagonalCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

Qt::Alignment AlignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case TextAlign::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void PaintFramedRect(QPainter& painter, const QRect& area, Rgb border, const Fill& fill) {
    if (fill.hatch != Hatch::Solid) {
        // A pattern brush paints only its lines by default, so earlier drawing would show through
        // the gaps without this ground.
        painter.fillRect(area, Qt::white);
    }
    painter.fillRect(area, QBrush(ToQColor(fill.color), BrushOf(fill.hatch)));
    painter.setPen(QPen(ToQColor(border), 0));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1 to
    // stay inside.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace ledgora
