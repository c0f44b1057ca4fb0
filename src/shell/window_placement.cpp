// Parsing and formatting the "WindowPos" text.
#include "shell/window_placement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <type_traits>

namespace ledgora {
namespace {

// One field: digits with an optional minus sign (none for the unsigned fields).
template <typename Number>
bool ParseField(std::string_view field, Number& value) {
    if constexpr (std::is_unsigned_v<Number>) {
        if (!field.empty() && field.front() == '-') {
            return false;
        }
    }
    const char* end = field.data() + field.size();
    auto [ptr, error] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so "12x" is
    // refused only because ptr falls short of end. A number too large for the type comes back as
    // an error.
    return !field.empty() && error == std::errc() && ptr == end;
}

// Cuts one field off the front of text in each round. The first nine fields must be followed by a
// comma and the tenth must not, so the count is checked while splitting. An empty field passes
// here and is refused by ParseField.
std::optional<std::array<std::string_view, 10>> SplitTen(std::string_view text) {
    std::array<std::string_view, 10> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::size_t comma = text.find(',');
        bool last = i + 1 == fields.size();
        // With nine fields the round i = 8 finds no comma although it isn't the last; with eleven
        // the round i = 9 still finds one. Both make the two sides differ.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        fields[i] = text.substr(0, comma);
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return fields;
}

// Far beyond any screen, and small enough that no width, height or move of the window can
// overflow; a placement outside it comes from a damaged settings file.
constexpr int kMaxCoordinate = 1 << 20;

bool IsCoordinate(int value) {
    return value >= -kMaxCoordinate && value <= kMaxCoordinate;
}

// Two coordinates within ±1048576 differ by at most 2097152, so widths and heights taken from an
// accepted rectangle fit an int. A rectangle of zero width or height passes, a reversed one does
// not.
bool IsPlausible(const WindowPlacement& p) {
    const Rect& r = p.normal;
    return p.flags <= 3 && p.showCmd <= 11 && IsCoordinate(p.minX) && IsCoordinate(p.minY) &&
           IsCoordinate(p.maxX) && IsCoordinate(p.maxY) && IsCoordinate(r.left) &&
           IsCoordinate(r.top) && IsCoordinate(r.right) && IsCoordinate(r.bottom) &&
           r.right >= r.left && r.bottom >= r.top;
}

}  // namespace

std::optional<WindowPlacement> ParseWindowPos(std::string_view text) {
    auto fields = SplitTen(text);
    if (!fields) {
        return std::nullopt;
    }
    WindowPlacement p;
    const auto& f = *fields;
    // Stops at the first field that fails, which leaves p partly filled; the return below then
    // drops it.
    bool ok = ParseField(f[0], p.flags) && ParseField(f[1], p.showCmd) &&
              ParseField(f[2], p.minX) && ParseField(f[3], p.minY) && ParseField(f[4], p.maxX) &&
              ParseField(f[5], p.maxY) && ParseField(f[6], p.normal.left) &&
              ParseField(f[7], p.normal.top) && ParseField(f[8], p.normal.right) &&
              ParseField(f[9], p.normal.bottom);
    return ok && IsPlausible(p) ? std::optional<WindowPlacement>(p) : std::nullopt;
}

std::string FormatWindowPos(const WindowPlacement& p) {
    std::string text;
    // The list needs a single element type, and long long holds the values of both the unsigned
    // and the int fields. The order must match the one ParseWindowPos reads.
    for (long long value :
         {static_cast<long long>(p.flags), static_cast<long long>(p.showCmd),
          static_cast<long long>(p.minX), static_cast<long long>(p.minY),
          static_cast<long long>(p.maxX), static_cast<long long>(p.maxY),
          static_cast<long long>(p.normal.left), static_cast<long long>(p.normal.top),
          static_cast<long long>(p.normal.right), static_cast<long long>(p.normal.bottom)}) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(value);
    }
    return text;
}

WindowPlacement PlacementOnClose(bool maximized, bool minimized, const Rect& normal) {
    WindowPlacement p;
    p.flags = maximized ? WindowPlacement::kRestoreToMaximized : 0;
    // Maximized wins when both arguments are true. The minimized and maximized positions keep
    // their default of -1.
    p.showCmd = maximized   ? WindowPlacement::kShowMaximized
                : minimized ? WindowPlacement::kShowMinimized
                            : WindowPlacement::kShowNormal;
    p.normal = normal;
    return p;
}

bool StartsMaximized(const WindowPlacement& placement) {
    if (placement.showCmd == WindowPlacement::kShowMaximized) {
        return true;
    }
    // The flag counts only for a minimized window; with the normal show state it is ignored.
    bool restoresMaximized = (placement.flags & WindowPlacement::kRestoreToMaximized) != 0;
    return placement.showCmd == WindowPlacement::kShowMinimized && restoresMaximized;
}

Rect FitIntoScreen(const Rect& normal, const Rect& screen) {
    // The size is limited before the position, since std::clamp needs its lower bound not to
    // exceed its upper one, and that holds only while width is at most the screen's. On a screen
    // from 0 to 1920, a window from 1500 to 2300 keeps its width of 800, gets left = 1120 and ends
    // at 1920.
    int width = std::min(normal.Width(), screen.Width());
    int height = std::min(normal.Height(), screen.Height());
    int left = std::clamp(normal.left, screen.left, screen.right - width);
    int top = std::clamp(normal.top, screen.top, screen.bottom - height);
    return {left, top, left + width, top + height};
}

}  // namespace ledgora
