// The layout, the box and the placement follow drawText's own rules for one unwrapped line.
#include "app/shaped_line.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace ledgora {
namespace {

// Characters drawText replaces or treats apart before it lays out a single line.
bool DrawTextRewrites(const QString& text) {
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t' || u == u'\x9c' || u == QChar::LineSeparator ||
            u == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

// Unites the glyphs' bounding boxes, each moved to its glyph's position on the baseline. A null
// box adds nothing to the union.
QRectF InkOf(const QList<QGlyphRun>& runs) {
    QRectF ink;
    for (const QGlyphRun& run : runs) {
        QRawFont font = run.rawFont();
        QList<quint32> glyphs = run.glyphIndexes();
        QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
        }
    }
    return ink;
}

// All or nothing: one run with any flag, such as underline or right to left, empties the whole
// result. With three runs and the second underlined, the caller gets no pieces rather than two,
// and so cannot draw part of a text by mistake.
std::vector<GlyphPiece> PiecesOf(const QList<QGlyphRun>& runs) {
    std::vector<GlyphPiece> pieces;
    for (const QGlyphRun& run : runs) {
        if (run.flags() != QGlyphRun::GlyphRunFlags()) {
            return {};
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        qsizetype count = std::min(glyphs.size(), positions.size());
        if (count > 0) {
            pieces.push_back({run.rawFont(),
                              {glyphs.begin(), glyphs.begin() + count},
                              {positions.begin(), positions.begin() + count}});
        }
    }
    return pieces;
}

}  // namespace

std::optional<ShapedLine> ShapeLine(const QString& text, const QFont& font,
                                    Qt::LayoutDirection direction) {
    if (text.isEmpty() || direction == Qt::RightToLeft || DrawTextRewrites(text)) {
        return std::nullopt;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // At 16777216 the width gives no cause to wrap, so a second line can come only from the text
    // itself.
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    // createLine returns an invalid line once the text is used up. It has to be asked before
    // endLayout closes the layout.
    bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine) {
        return std::nullopt;
    }
    ShapedLine shaped;
    shaped.runs = line.glyphRuns();
    shaped.pieces = PiecesOf(shaped.runs);
    // The box drawText itself computes for the text.
    QRectF box = QFontMetricsF(font).boundingRect(
        QRectF(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    shaped.width = box.width();
    shaped.height = box.height();
    shaped.advance = line.horizontalAdvance();
    shaped.ink = InkOf(shaped.runs);
    return shaped;
}

// Works out two horizontal offsets, one for the box that decides clipping and one for the glyphs.
// In a rectangle 100 wide, a right-aligned line of width 40 and advance 44 has its box at 60 and
// its glyphs at 56. Left and top keep the offsets at 0. If flags are combined, bottom goes before
// vertical centre and right before horizontal centre.
LinePlacement PlaceLine(const ShapedLine& line, const QRectF& rect, Qt::Alignment alignment) {
    qreal boxX = 0;
    qreal lineX = 0;
    qreal y = 0;
    if (alignment & Qt::AlignBottom) {
        y = rect.height() - line.height;
    } else if (alignment & Qt::AlignVCenter) {
        // Negative for a line taller than the rectangle: height 20 in 10 gives -5, and the box
        // then sticks out and counts as clipped.
        y = (rect.height() - line.height) / 2;
    }
    if (alignment & Qt::AlignRight) {
        boxX = rect.width() - line.width;
        lineX = rect.width() - line.advance;
    } else if (alignment & Qt::AlignHCenter) {
        boxX = (rect.width() - line.width) / 2;
        lineX = (rect.width() - line.advance) / 2;
    }
    QRectF box(rect.x() + boxX, rect.y() + y, line.width, line.height);
    // Edges count as inside, so a box exactly as large as the rectangle is not clipped.
    return {QPointF(rect.x() + lineX, rect.y() + y), !rect.contains(box)};
}

}  // namespace ledgora
