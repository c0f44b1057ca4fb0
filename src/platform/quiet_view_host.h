// A window host that does nothing: for a view core run without a window (the command line,
// benchmarks, tests that only need the core).
#pragma once

#include "platform/view_host.h"

namespace ledgora {

class QuietViewHost : public ViewHost {
public:
    explicit QuietViewHost(bool onlyWindow = true, bool focused = false)
        : onlyWindow_(onlyWindow), focused_(focused) {}

    void Invalidate() override {}
    void CloseFrame() override {}
    void MaximizeFrame() override {}
    bool IsOnlyWindowOfDocument() const override { return onlyWindow_; }
    void OpenWindowOnDocument() override {}
    void SendChangeNotice(int, bool) override {}
    bool HasFocus() const override { return focused_; }
    void PlaceScrollBar(ScrollBarId, const Rect&) override {}
    void ShowScrollBar(ScrollBarId, bool) override {}
    void SetScrollBar(ScrollBarId, int, int) override {}
    void SetBusyCursor(bool) override {}
    void SetInputMethodOpen(bool) override {}

private:
    bool onlyWindow_;
    bool focused_;
};

}  // namespace ledgora
