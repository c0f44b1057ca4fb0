// The dictionary edit screen (mode 1): its layout and its refresh cycle.
#pragma once

#include "entry/screen_display.h"

namespace ledgora {

class CLedgoraView;

class DicEditScreen : public ScreenDisplay {
public:
    explicit DicEditScreen(CLedgoraView& view) : view_(view) {}

    void Enter() override;
    // The entry screen's cycle without the panel following the cursor, which stays put.
    void Refresh(Canvas& surface) override;

private:
    CLedgoraView& view_;
};

}  // namespace ledgora
