// The input side of one screen mode: the view forwards every window event to it.
#pragma once

#include "platform/canvas.h"
#include "platform/view_host.h"
#include "store/book.h"
#include "view/view_command.h"

namespace ledgora {

class ScreenInput {
public:
    virtual ~ScreenInput() = default;

    // A character: ASCII, or a half-width katakana byte 0xA1..0xDF.
    virtual void OnChar(int) {}
    // A virtual key (kVk…); Tab, the arrows, paging keys and F-keys.
    virtual void OnKeyDown(int) {}
    // Shift plus a letter or digit; the key is its upper-case character.
    virtual void OnShortcut(int) {}
    virtual void OnLButtonDown(Point, bool /*doubleClick*/) {}
    // A mouse move with the left button held.
    virtual void OnDrag(Point) {}
    virtual void OnLButtonUp(Point) {}
    virtual void OnRButtonDown(Point) {}
    virtual void OnScroll(ScrollBarId, ScrollCode, int /*position*/) {}
    virtual void OnCommand(ViewCommand) {}
    virtual CommandState QueryCommand(ViewCommand) const { return {false, false}; }
    // After an undo (undone) or redo: show the place in the books the step changed.
    virtual void ShowChangedPlace(const BookPosition&, bool /*undone*/) {}

    // Refresh steps that belong to the input concerns: choosing the panel's dictionary for
    // the cursor cell (after the clamp), and the month range check (at the end).
    virtual void SwitchDictionary() {}
    virtual void CheckMonthRange() {}
};

}  // namespace ledgora
