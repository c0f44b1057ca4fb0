// The aggregation screen (mode 2): its first run, layout and refresh cycle.
#pragma once

#include "platform/canvas.h"
#include "view/screen_display.h"

namespace ledgora {

class CLedgoraView;

class SyukeiScreen : public ScreenDisplay {
public:
    explicit SyukeiScreen(CLedgoraView& view) : view_(view) {}

    // A new window aggregates at once with the parameters it was opened with.
    void OnFirstShow() override;
    void Enter() override;
    // Captions and styles first; then the frame cells that changed, the body lines asked
    // for and the line a one-line scroll brought in.
    void Refresh(Canvas& surface) override;
    const ShortcutTable* Shortcuts() const override;

private:
    Rect BodyArea() const;
    void ApplyBodyScroll(Canvas& surface);
    void DrawRequestedBody(Canvas& surface);

    CLedgoraView& view_;
};

}  // namespace ledgora
