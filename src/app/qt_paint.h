// Conversions from the canvas's drawing values to Qt's, shared by every QPainter canvas.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include "platform/canvas.h"

namespace ledgora {

QRect ToQRect(const Rect& rect);
QColor ToQColor(Rgb color);
Qt::BrushStyle BrushOf(Hatch hatch);
// Horizontal alignment as asked, vertically centred.
Qt::Alignment AlignmentOf(TextAlign align);

// A one-pixel line over the pixels of LinePixels, with a cosmetic pen.
void DrawPixelLine(QPainter& painter, const Rect& pixels, Rgb color);

// The area filled and outlined inside its edges; a hatch draws its lines in the fill colour
// over a white ground, as hatch brushes do.
void PaintFramedRect(QPainter& painter, const QRect& area, Rgb border, const Fill& fill);

}  // namespace ledgora
