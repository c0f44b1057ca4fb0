// The display side of one screen mode: its layout table, captions and refresh cycle.
#pragma once

namespace ledgora {

class Canvas;
struct ShortcutTable;

class ScreenDisplay {
public:
    virtual ~ScreenDisplay() = default;

    // The window opens in this mode: set up what the first screen shows.
    virtual void OnFirstShow() {}
    // The mode becomes the window's mode: install its layout table.
    virtual void Enter() = 0;
    // The window leaves this mode for another: end what only this mode keeps going.
    virtual void Leave() {}
    // Rebuilds captions and styles, then draws what changed into the surface.
    virtual void Refresh(Canvas& surface) = 0;
    // The mode's shortcut commands; null for a mode without shortcut keys.
    virtual const ShortcutTable* Shortcuts() const { return nullptr; }
};

}  // namespace ledgora
