// Drawing the program icon; data/ledgora.svg is the same picture for the desktop.
#include "app/program_icon.h"

#include <QPainter>

namespace ledgora {

// Paints the picture in coordinates of a 64 by 64 grid and lets the painter scale them, so each
// size put into the icon is drawn afresh and not resampled from another.
QPixmap ProgramIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 32 the factor is 0.5: the 56-unit square comes out 28 pixels wide and the 2-unit
    // pens 1 pixel.
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 125, 50));
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 8, 8);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(14, 12, 36, 40));
    painter.setPen(QPen(QColor(0, 0, 192), 2));
    for (int y = 20; y <= 44; y += 8) {
        painter.drawLine(QPointF(18, y), QPointF(46, y));
    }
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawLine(QPointF(26, 14), QPointF(26, 50));
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        icon.addPixmap(ProgramIconPixmap(size));
    }
    return icon;
}

}  // namespace ledgora
