// Qt's PDF writer writes a number with nine significant digits and drops the rest, so a
// text's first glyph can land a few millionths of a unit off; a run reproduces that by starting
// at a glyph placed alike and taking only steps that are written exactly.
#include "app/glyph_batch.h"

#include <cmath>

namespace ledgora {
namespace {

// Whether the writer's nine significant digits hold the value whole: as many decimals as the
// whole part leaves of them.
bool WrittenExactly(qreal value) {
    static constexpr qreal kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    qreal size = std::abs(value);
    int digits = 0;
    while (digits < 9 && size >= kTens[digits]) {
        ++digits;
    }
    if (size >= kTens[9]) {
        return false;
    }
    qreal scaled = size * kTens[9 - digits];
    return scaled == std::floor(scaled);
}

// How the writer places a first glyph at the point: exactly, or nudged towards zero on
// either axis (the writer writes x and -y).
int PlacingOf(QPointF point) {
    int placing = 0;
    if (!WrittenExactly(point.x())) {
        placing |= point.x() < 0 ? 1 : 2;
    }
    if (!WrittenExactly(-point.y())) {
        placing |= point.y() > 0 ? 4 : 8;
    }
    return placing;
}

bool StepWrittenExactly(QPointF from, QPointF to) {
    return WrittenExactly(to.x() - from.x()) && WrittenExactly(from.y() - to.y());
}

}  // namespace

GlyphBatch::GlyphBatch(qreal margin) : margin_(margin) {}

// The last chain takes the run when it has the run's font and placing and the step to the run's
// first glyph is written exactly; otherwise a new chain starts with it. The glyphs thus keep
// the order of the texts, which a PDF reader follows when it puts a page's text together.
GlyphBatch::Chain& GlyphBatch::ChainFor(const QRawFont& font, int placing, QPointF first) {
    if (!chains_.empty()) {
        Chain& last = chains_.back();
        if (last.placing == placing && last.font == font &&
            StepWrittenExactly(last.positions.last(), first)) {
            return last;
        }
    }
    return chains_.emplace_back(Chain{font, placing, {}, {}});
}

void GlyphBatch::AddPiece(const GlyphPiece& piece, QPointF origin) {
    QPointF first = origin + piece.positions.front();
    Chain& chain = ChainFor(piece.font, PlacingOf(first), first);
    for (std::size_t i = 0; i < piece.glyphs.size(); ++i) {
        chain.glyphs.append(piece.glyphs[i]);
        chain.positions.append(origin + piece.positions[i]);
    }
}

void GlyphBatch::Add(const ShapedLine& text, QPointF origin, Rgb color) {
    color_ = color;
    for (const GlyphPiece& piece : text.pieces) {
        AddPiece(piece, origin);
    }
    ink_.Add(text.ink.translated(origin).adjusted(-margin_, -margin_, margin_, margin_));
}

bool GlyphBatch::Touches(const QRectF& area) const {
    return !ink_.Empty() && ink_.Touches(area);
}

void GlyphBatch::Flush(QPainter& painter) {
    for (const Chain& chain : chains_) {
        QGlyphRun run;
        run.setRawFont(chain.font);
        run.setGlyphIndexes(chain.glyphs);
        run.setPositions(chain.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    chains_.clear();
    ink_.Clear();
}

}  // namespace ledgora
