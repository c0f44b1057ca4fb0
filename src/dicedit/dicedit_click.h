// A left click on the dictionary edit screen, tested in a fixed order.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;
class DicEditMoveRange;
struct DicEditHooks;

class DicEditClicker {
public:
    DicEditClicker(CLedgoraView& view, DicEditMoveRange& moveRange, const DicEditHooks& hooks)
        : view_(view), moveRange_(moveRange), hooks_(hooks) {}

    void Click(Point point);

private:
    // A book line asks whether to end the edit mode.
    bool BookClick(Point point);
    // The active function applied to the place clicked in the panel.
    bool PanelClick(Point point);
    void ApplyFunction(int position);
    void OpenOrExplain(int position);
    bool ButtonClick(Point point);
    void RunButton(int cell);
    // The entry screen's buttons above the book say how the edit mode ends.
    void OtherClick(Point point);

    CLedgoraView& view_;
    DicEditMoveRange& moveRange_;
    const DicEditHooks& hooks_;
};

}  // namespace ledgora
