// The drawing surface of the screens and the prints.
#pragma once

#include <cstdint>
#include <string>

namespace ledgora {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Right and bottom edges are outside, as with window rectangles.
    bool Contains(Point point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    bool Intersects(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const Rect&) const = default;
};

// The pixels DrawLine covers: from the first point up to, but not including, the second, as a
// rectangle leaves its right and bottom edges out; the lines drawn are horizontal or vertical.
// Empty for a line of no length, which draws nothing.
inline Rect LinePixels(int x1, int y1, int x2, int y2) {
    int dx = (x2 > x1) - (x2 < x1);
    int dy = (y2 > y1) - (y2 < y1);
    if (dx == 0 && dy == 0) {
        return {};
    }
    int lastX = x2 - dx;
    int lastY = y2 - dy;
    return {x1 < lastX ? x1 : lastX, y1 < lastY ? y1 : lastY, (x1 > lastX ? x1 : lastX) + 1,
            (y1 > lastY ? y1 : lastY) + 1};
}

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

enum class TextAlign { Left, Center, Right };

// The pattern a shape is filled with; Solid is a plain fill in the fill colour.
enum class Hatch {
    Solid,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross
};

// How the inside of a framed or rounded rectangle is painted.
struct Fill {
    Rgb color;
    Hatch hatch = Hatch::Solid;
    bool operator==(const Fill&) const = default;
};

struct FontMetrics {
    int height = 0;
    int averageCharWidth = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillRect(const Rect& rect, Rgb color) = 0;
    // A one-pixel line over LinePixels: the end point (x2, y2) is not drawn.
    virtual void DrawLine(int x1, int y1, int x2, int y2, Rgb color) = 0;
    // One line of text, vertically centred in the rect.
    virtual void DrawText(const Rect& rect, const std::string& text, TextAlign align,
                          Rgb color) = 0;
    virtual void InvertRect(const Rect& rect) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual FontMetrics Metrics() const = 0;

    // A rectangle outlined in the border colour with its inside filled.
    virtual void DrawFramedRect(const Rect& rect, Rgb border, const Fill& fill) = 0;
    // As DrawFramedRect with corners rounded by the radius.
    virtual void DrawRoundRect(const Rect& rect, int radius, Rgb border, const Fill& fill) = 0;
    // Moves the pixels of the area by dy (negative up); the uncovered band keeps old pixels
    // until it is drawn again.
    virtual void ScrollArea(const Rect& area, int dy) = 0;
};

}  // namespace ledgora
