// The entry screen (mode 0): its layout, its first month and its refresh cycle.
#pragma once

#include "view/screen_display.h"

namespace ledgora {

class CLedgoraView;

class EntryScreen : public ScreenDisplay {
public:
    explicit EntryScreen(CLedgoraView& view) : view_(view) {}

    // Reads the book form and the cash-book modes from the document and shows today's
    // month scrolled to its end.
    void OnFirstShow() override;
    void Enter() override;
    // A search or replace in progress ends when the window leaves the entry screen.
    void Leave() override;
    void Refresh(Canvas& surface) override;
    const ShortcutTable* Shortcuts() const override;

private:
    // Hands the cursor cell to the dictionary switch and requests the cells it left.
    void FollowCursor();

    CLedgoraView& view_;
};

}  // namespace ledgora
