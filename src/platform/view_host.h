// What a view asks of the window that hosts it: repaints, its frame, scroll bars, cursor, IME.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace ledgora {

// The two vertical scroll bars of a view: the book's (cell 49) and the panel's (cell 89).
enum class ScrollBarId { Book, Panel };

// What a scroll bar reports; ThumbPosition (the end of a drag) is ignored by the views.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition };

// Virtual-key numbers of the keys the views handle.
enum VirtualKey : int {
    kVkBack = 8,
    kVkTab = 9,
    kVkReturn = 13,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkPrior = 33,
    kVkNext = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkF1 = 112,
    kVkF2 = 113,
    kVkF3 = 114,
    kVkF4 = 115,
    kVkF5 = 116,
    kVkF6 = 117,
    kVkF7 = 118,
    kVkF8 = 119,
    kVkF9 = 120,
};

// Change notices between the windows of one document.
enum ChangeNotice : int {
    kNoticeBooksChanged = 1,      // sent to the other windows
    kNoticeAggregationShown = 2,  // sent to every window, the sender included
};

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // Schedules a paint of the whole client area without erasing it.
    virtual void Invalidate() = 0;
    // Posts a close request to the view's frame; the frame closes after the handler returns.
    virtual void CloseFrame() = 0;
    virtual void MaximizeFrame() = 0;
    virtual bool IsOnlyWindowOfDocument() const = 0;
    // Opens another window on the view's document; it starts from the book's spare
    // parameter record.
    virtual void OpenWindowOnDocument() = 0;
    // Delivers the notice to the document's other windows, and to this one when includeSelf.
    virtual void SendChangeNotice(int notice, bool includeSelf) = 0;

    virtual bool HasFocus() const = 0;

    virtual void PlaceScrollBar(ScrollBarId bar, const Rect& rect) = 0;
    virtual void ShowScrollBar(ScrollBarId bar, bool visible) = 0;
    // Range 0..maximum, thumb at position.
    virtual void SetScrollBar(ScrollBarId bar, int maximum, int position) = 0;

    virtual void SetBusyCursor(bool busy) = 0;
    // Opens or closes the input method editor; closed while the book takes keys.
    virtual void SetInputMethodOpen(bool open) = 0;

    // Shows a popup menu of the items (code page 932) at the client point, tracked with the
    // right button; the index of the chosen item, or -1 when the menu was dismissed. A host
    // without popup menus dismisses every one.
    virtual int TrackPopupMenu(Point clientPoint, const std::vector<std::string>& items) {
        (void)clientPoint;
        (void)items;
        return -1;
    }
};

}  // namespace ledgora
