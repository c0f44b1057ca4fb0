// The core's drawing surface over a painter that is already open on a page: the printer, the
// print preview or a PDF file.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <string>
#include <unordered_map>

#include "platform/canvas.h"

namespace ledgora {

class PainterCanvas : public Canvas {
public:
    // Text is measured with the painter's font on the painter's device.
    explicit PainterCanvas(QPainter& painter);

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
    };
    KnownText& Known(const std::string& text) const;

    QPainter& painter_;
    QFontMetrics metrics_;
    mutable std::unordered_map<std::string, KnownText> known_;
};

}  // namespace ledgora
