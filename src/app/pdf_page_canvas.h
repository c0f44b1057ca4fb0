// The painter canvas of a PDF engine, a PDF file or a printer: each text shaped once per job
// and drawn as glyph runs where drawText puts it, the texts of a page gathered into runs,
// a frame as one rectangle, and the pen and the brush changed only when they change, since
// the engine writes out every change.
#pragma once

#include <QBrush>
#include <QPen>
#include <memory>
#include <optional>
#include <vector>

#include "app/glyph_batch.h"
#include "app/painter_canvas.h"

namespace ledgora {

class PdfPageCanvas : public PainterCanvas {
public:
    explicit PdfPageCanvas(QPainter& painter);
    ~PdfPageCanvas() override;

    // Whether the painter draws through a PDF engine and not right to left.
    static bool Suits(const QPainter& painter);

    void FillRect(const Rect& rect, Rgb color) override;
    void DrawLine(int x1, int y1, int x2, int y2, Rgb color) override;
    void DrawText(const Rect& rect, const std::string& text, TextAlign align, Rgb color) override;
    void DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) override;
    void DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) override;
    void InvertRect(const Rect& rect) override;
    void Flush() override;

private:
    const ShapedLine* Shaped(KnownText& known);
    void DrawShaped(const ShapedLine& shaped, const QRect& rect, Qt::Alignment alignment,
                    Rgb color);
    void DrawAtOnce(const ShapedLine& shaped, const QRect& rect, LinePlacement place);
    // Draws the gathered texts first when drawing over the area would cover one of them.
    void BeforeDrawingOver(const QRect& area);
    void FillArea(const QRect& area, const QBrush& brush);
    // White frames wait while nothing else is drawn, to be drawn together.
    void DrawWaitingFrames();
    void UseBrush(const QBrush& brush);
    const QPen& PenOf(Rgb color);
    const QBrush& SolidBrushOf(Rgb color);

    GlyphBatch batch_;
    std::optional<Rgb> penColor_;
    QPen pen_;
    std::optional<Rgb> brushColor_;
    QBrush brush_;
    std::vector<QRect> frames_;
    Rgb framePen_;
    Rgb frameFill_;
};

// The canvas for the painter's engine: the PDF canvas where it suits, the plain one elsewhere
// (the preview's pictures, an image).
std::unique_ptr<PainterCanvas> PageCanvasFor(QPainter& painter);

}  // namespace ledgora
