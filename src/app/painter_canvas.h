// The core's drawing surface over a painter that is already open on a page: the printer, the
// print preview or a PDF file.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/shaped_line.h"
#include "platform/canvas.h"

namespace ledgora {

class PainterCanvas : public Canvas {
public:
    // Text is measured with the painter's font on the painter's device.
    explicit PainterCanvas(QPainter& painter);
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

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
    // Draws what still waits to be drawn; the page loop calls it before each new page.
    virtual void Flush() {}

protected:
    // A text converted once, measured at most once and shaped at most once: a long print
    // repeats its dates, names and amounts on every page.
    struct KnownText {
        QString text;
        int width = -1;
        bool shapeTried = false;
        std::optional<ShapedLine> shaped;
    };
    KnownText& Known(const std::string& text) const;

    QPainter& painter_;

private:
    QFontMetrics metrics_;
    mutable std::unordered_map<std::string, KnownText> known_;
};

}  // namespace ledgora
