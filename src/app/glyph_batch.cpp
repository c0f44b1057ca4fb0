// Qt's PDF writer writes a number with nine significant digits and drops the rest, so a
// text's first glyph can land a few millionths of a unit off; a run reproduces that by starting
// at a glyph placed alike and taking only steps that are written exactly.
#include "app/glyph_batch.h"

#include <cmath>
#include <cstdlib>

namespace ledgora {
namespace {

// Whether the writer's nine significant digits hold the value whole.
bool WrittenExactly(qreal value) {
    qreal size = std::abs(value);
    if (size >= 1e9) {
        return false;
    }
    int digits = 0;
    for (qreal whole = std::floor(size); whole >= 1; whole = std::floor(whole / 10)) {
        ++digits;
    }
    qreal scaled = size * std::pow(10.0, 9 - digits);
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

bool GlyphBatch::Gatherable(const QList<QGlyphRun>& runs) {
    for (const QGlyphRun& run : runs) {
        if (run.flags() != QGlyphRun::GlyphRunFlags()) {
            return false;
        }
    }
    return true;
}

// The latest chain of the font and placing whose step to the run's first glyph is written
// exactly takes the run; otherwise a new chain starts with it.
GlyphBatch::Chain& GlyphBatch::ChainFor(const QRawFont& font, int placing, QPointF first) {
    for (auto chain = chains_.rbegin(); chain != chains_.rend(); ++chain) {
        if (chain->placing == placing && chain->font == font &&
            StepWrittenExactly(chain->positions.last(), first)) {
            return *chain;
        }
    }
    return chains_.emplace_back(Chain{font, placing, {}, {}});
}

void GlyphBatch::AddRun(const QGlyphRun& run, QPointF origin) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    qsizetype count = std::min(glyphs.size(), positions.size());
    if (count == 0) {
        return;
    }
    QPointF first = origin + positions[0];
    Chain& chain = ChainFor(run.rawFont(), PlacingOf(first), first);
    for (qsizetype i = 0; i < count; ++i) {
        chain.glyphs.append(glyphs[i]);
        chain.positions.append(origin + positions[i]);
    }
}

void GlyphBatch::Add(const QList<QGlyphRun>& runs, QPointF origin, const QRectF& ink,
                     const QColor& color) {
    color_ = color;
    for (const QGlyphRun& run : runs) {
        AddRun(run, origin);
    }
    ink_.Add(ink.translated(origin).adjusted(-margin_, -margin_, margin_, margin_));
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
