// A one-line text shaped once and placed where QPainter::drawText(rect, flags) puts it, so a
// long print draws its repeated texts without laying them out again.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace ledgora {

// The glyphs of one run, taken out of it once for gathering them with other texts' glyphs.
struct GlyphPiece {
    QRawFont font;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
};

struct ShapedLine {
    // One run for each piece drawText draws apart (a stretch of one script in one font), in its
    // order, placed from the top-left of the line's box.
    QList<QGlyphRun> runs;
    // The same glyphs; empty when a run has more than plain left-to-right glyphs.
    std::vector<GlyphPiece> pieces;
    // drawText decides on clipping by the natural width and aligns the glyphs by the advance.
    qreal width = 0;
    qreal advance = 0;
    qreal height = 0;
    // The glyphs' ink from the same top-left, for telling whether later drawing covers them.
    QRectF ink;
};

// The text laid out as drawText lays out one line in the font and the painter's direction (left
// to right or from the text); nothing for an empty text and for one with characters drawText
// changes first (line breaks, tabs, length variants), which the caller draws the usual way.
std::optional<ShapedLine> ShapeLine(const QString& text, const QFont& font,
                                    Qt::LayoutDirection direction);

struct LinePlacement {
    QPointF origin;
    // drawText clips the text to its rectangle when the text's box does not fit in it.
    bool clipped = false;
};

// Where drawText(rect, alignment | Qt::TextSingleLine) puts the line's top-left, in a painter
// that is not right to left.
LinePlacement PlaceLine(const ShapedLine& line, const QRectF& rect, Qt::Alignment alignment);

}  // namespace ledgora
