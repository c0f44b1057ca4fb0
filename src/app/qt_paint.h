// Conversions from the canvas's drawing values to Qt's, shared by every QPainter canvas.
#pragma once

#include <QColor>
#include <QRect>

#include "platform/canvas.h"

namespace ledgora {

QRect ToQRect(const Rect& rect);
QColor ToQColor(Rgb color);
Qt::BrushStyle BrushOf(Hatch hatch);
// Horizontal alignment as asked, vertically centred.
Qt::Alignment AlignmentOf(TextAlign align);

}  // namespace ledgora
