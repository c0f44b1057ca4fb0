// A canvas that records every drawing operation and measures text by a fixed width per byte.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace ledgora::testing {

class RecordingCanvas : public Canvas {
public:
    enum class Kind { FillRect, Line, Text, Invert, FramedRect, RoundRect, Scroll };

    struct Op {
        Kind kind;
        Rect rect;         // the line's end points as left/top and right/bottom
        Rgb color;         // fill, line or text colour
        Rgb border;        // framed and rounded rectangles
        std::string text;  // UTF-8, for readable assertions
        TextAlign align = TextAlign::Left;
        int amount = 0;              // radius of a rounded rectangle, dy of a scroll
        Hatch hatch = Hatch::Solid;  // framed and rounded rectangles

        // The pixels a line op covers on every canvas: its end point left out.
        Rect LinePixels() const {
            return ledgora::LinePixels(rect.left, rect.top, rect.right, rect.bottom);
        }
    };

    // Text width is the byte count times the average character width, as with a
    // fixed-pitch font where a double-byte character is two columns wide.
    explicit RecordingCanvas(FontMetrics metrics = {12, 6}) : metrics_(metrics) {}

    void FillRect(const Rect& rect, Rgb color) override;
    void DrawLine(int x1, int y1, int x2, int y2, Rgb color) override;
    void DrawText(const Rect& rect, const std::string& text, TextAlign align, Rgb color) override;
    void InvertRect(const Rect& rect) override;
    int TextWidth(const std::string& text) const override;
    FontMetrics Metrics() const override { return metrics_; }
    void DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) override;
    void DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) override;
    void ScrollArea(const Rect& area, int dy) override;

    const std::vector<Op>& ops() const { return ops_; }
    void Clear() { ops_.clear(); }
    int Count(Kind kind) const;
    // The operations whose rect meets the area (texts, fills, frames, inversions).
    std::vector<Op> OpsIn(const Rect& area) const;
    // The UTF-8 texts drawn, in order.
    std::vector<std::string> Texts() const;
    // The texts drawn with their rect inside the area.
    std::vector<std::string> TextsIn(const Rect& area) const;

private:
    FontMetrics metrics_;
    std::vector<Op> ops_;
};

}  // namespace ledgora::testing
