// The core's drawing surface over a painter that is already open on a page: the printer, the
// print preview or a PDF file.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/shaped_line.h"
#include "platform/canvas.h"

namespace ledgora {

class PainterCanvas : public Canvas {
public:
    // How texts reach the painter: laid out by the painter at every call, or shaped once per
    // job and drawn as glyph runs at the same places.
    enum class TextDrawing { LaidOut, GlyphRuns };
    // Glyph runs on a PDF engine, which writes them as the glyphs and positions drawText gives
    // it; a laid out text elsewhere (the preview's pictures keep the characters of a text).
    static TextDrawing TextDrawingFor(const QPainter& painter);

    // Text is measured with the painter's font on the painter's device.
    explicit PainterCanvas(QPainter& painter);
    PainterCanvas(QPainter& painter, TextDrawing textDrawing);

    void FillRect(const Rect& rect, Rgb color) override;
    void DrawLine(int x1, int y1, int x2, int y2, Rgb color) override;
    void DrawText(const Rect& rect, const std::string& text, TextAlign align, Rgb color) override;
    void InvertRect(const Rect& rect) override;
    int TextWidth(const std::string& text) const override;
    FontMetrics Metrics() const override;
    void DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) override;
    void DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) override;
    // A page cannot scroll; nothing happens.
    void ScrollArea(const Rect& area, int dy) override;

private:
    // A text converted once and measured at most once: a long print repeats its dates, names
    // and amounts on every page.
    struct KnownText {
        QString text;
        int width = -1;
        bool shapeTried = false;
        std::optional<ShapedLine> shaped;
    };
    KnownText& Known(const std::string& text) const;
    const ShapedLine* Shaped(KnownText& known);
    void DrawShaped(const ShapedLine& shaped, const QRect& rect, Qt::Alignment alignment);

    QPainter& painter_;
    TextDrawing textDrawing_;
    QFontMetrics metrics_;
    mutable std::unordered_map<std::string, KnownText> known_;
};

}  // namespace ledgora
