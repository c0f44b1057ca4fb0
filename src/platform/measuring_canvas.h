// A canvas that draws nothing and measures text as a fixed-pitch font of the given size would.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace ledgora {

class MeasuringCanvas : public Canvas {
public:
    explicit MeasuringCanvas(FontMetrics metrics = {12, 6}) : metrics_(metrics) {}

    void FillRect(const Rect&, Rgb) override {}
    void DrawLine(int, int, int, int, Rgb) override {}
    void DrawText(const Rect&, const std::string&, TextAlign, Rgb) override {}
    void InvertRect(const Rect&) override {}
    int TextWidth(const std::string& text) const override {
        return static_cast<int>(text.size()) * metrics_.averageCharWidth;
    }
    FontMetrics Metrics() const override { return metrics_; }
    void DrawFramedRect(const Rect&, Rgb, const Fill&) override {}
    void DrawRoundRect(const Rect&, int, Rgb, const Fill&) override {}
    void ScrollArea(const Rect&, int) override {}

private:
    FontMetrics metrics_;
};

}  // namespace ledgora
