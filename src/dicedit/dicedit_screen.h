// The dictionary edit screen (mode 1): its layout and its refresh cycle.
#pragma once

#include <functional>
#include <utility>

#include "view/screen_display.h"

namespace ledgora {

class CLedgoraView;

class DicEditScreen : public ScreenDisplay {
public:
    // The book screen's captions come from the entry screen; the edit buttons go over them.
    DicEditScreen(CLedgoraView& view, std::function<void()> bookCaptions)
        : view_(view), bookCaptions_(std::move(bookCaptions)) {}

    void Enter() override;
    // The entry screen's cycle without the panel following the cursor, which stays put.
    void Refresh(Canvas& surface) override;
    const ShortcutTable* Shortcuts() const override;

private:
    CLedgoraView& view_;
    std::function<void()> bookCaptions_;
};

}  // namespace ledgora
