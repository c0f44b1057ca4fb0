// The glyphs of many texts of one colour gathered into runs in the texts' order, so that a PDF
// page holds fewer text objects than one for each text, with every glyph where it was.
#pragma once

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <vector>

#include "app/ink_grid.h"
#include "app/shaped_line.h"
#include "platform/canvas.h"

namespace ledgora {

class GlyphBatch {
public:
    // Glyphs stay apart from later drawing within margin device units of their ink.
    explicit GlyphBatch(qreal margin);

    // Gathers the text's pieces placed at origin, in the colour, with its ink from there.
    void Add(const ShapedLine& text, QPointF origin, Rgb color);
    bool Empty() const { return chains_.empty(); }
    Rgb Color() const { return color_; }
    // Whether drawing over the area would cover a gathered glyph, so they must be drawn first.
    bool Touches(const QRectF& area) const;
    // Draws the gathered glyphs with the painter's pen and forgets them.
    void Flush(QPainter& painter);

private:
    // Glyphs drawn as one run. A PDF writer places a run's first glyph by its position and
    // each next one by the step from the one before, so a run holds texts whose first glyphs
    // are placed alike and steps the writer writes exactly.
    struct Chain {
        QRawFont font;
        int placing = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    void AddPiece(const GlyphPiece& piece, QPointF origin);
    Chain& ChainFor(const QRawFont& font, int placing, QPointF first);

    qreal margin_;
    Rgb color_;
    std::vector<Chain> chains_;
    InkGrid ink_;
};

}  // namespace ledgora
