// The main window's placement as the "WindowPos" setting keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace ledgora {

struct WindowPlacement {
    static constexpr unsigned kRestoreToMaximized = 2;  // flags
    static constexpr unsigned kShowNormal = 1;          // show states
    static constexpr unsigned kShowMinimized = 2;
    static constexpr unsigned kShowMaximized = 3;

    unsigned flags = 0;
    unsigned showCmd = kShowNormal;
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    Rect normal;  // left, top, right, bottom
    bool operator==(const WindowPlacement&) const = default;
};

inline constexpr const char* kPlacementSection = "Settings";
inline constexpr const char* kPlacementKey = "WindowPos";

// Ten comma-separated numbers: flags, show state, minimized x and y, maximized x and y and the
// normal rectangle; anything else gives nothing.
std::optional<WindowPlacement> ParseWindowPos(std::string_view text);
std::string FormatWindowPos(const WindowPlacement& placement);

// The placement stored when the main window closes.
WindowPlacement PlacementOnClose(bool maximized, bool minimized, const Rect& normal);

// Whether a start with this placement shows the window maximized. A window is never started
// minimized or hidden: those states start in the state the window would be restored to.
bool StartsMaximized(const WindowPlacement& placement);

// The normal rectangle moved and, where it is larger, shrunk to lie inside the screen's
// available area; a rectangle that already lies inside it stays as it is.
Rect FitIntoScreen(const Rect& normal, const Rect& screen);

}  // namespace ledgora
