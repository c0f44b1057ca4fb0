// The drawing surface of the screens and the prints.
#pragma once

#include <cstdint>
#include <string>

namespace ledgora {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

enum class TextAlign { Left, Center, Right };

struct FontMetrics {
    int height = 0;
    int averageCharWidth = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillRect(const Rect& rect, Rgb color) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2, Rgb color) = 0;
    // One line of text, vertically centred in the rect.
    virtual void DrawText(const Rect& rect, const std::string& text, TextAlign align,
                          Rgb color) = 0;
    virtual void InvertRect(const Rect& rect) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual FontMetrics Metrics() const = 0;
};

}  // namespace ledgora
