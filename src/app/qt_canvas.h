// The core's drawing surface over QPainter, drawing into the view's persistent image.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <optional>

#include "platform/canvas.h"

namespace ledgora {

class QtCanvas : public Canvas {
public:
    // The painter opens on the first drawing call and closes with the canvas.
    QtCanvas(QImage& image, const QFont& font);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void FillRect(const Rect& rect, Rgb color) override;
    void DrawLine(int x1, int y1, int x2, int y2, Rgb color) override;
    void DrawText(const Rect& rect, const std::string& text, TextAlign align, Rgb color) override;
    void InvertRect(const Rect& rect) override;
    int TextWidth(const std::string& text) const override;
    FontMetrics Metrics() const override;
    void DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) override;
    void DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) override;
    void ScrollArea(const Rect& area, int dy) override;

    // The union of everything drawn so far, for the widget to copy to the screen.
    const QRect& Touched() const { return touched_; }

private:
    QPainter& Painter();
    void Touch(const QRect& rect);

    QImage& image_;
    QFont font_;
    QFontMetrics metrics_;
    std::optional<QPainter> painter_;
    QRect touched_;
};

}  // namespace ledgora
