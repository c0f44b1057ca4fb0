// The input side of the aggregation screen: clicks, scrolling keys and the table's scroll bar.
#pragma once

#include "aggregation_screen/syukei_settlement.h"
#include "view/screen_input.h"

namespace ledgora {

class CLedgoraView;

class SyukeiInput : public ScreenInput {
public:
    SyukeiInput(CLedgoraView& view, AskSettlementMonth askMonth)
        : view_(view), askMonth_(std::move(askMonth)) {}

    void OnKeyDown(int virtualKey) override;
    void OnShortcut(int key) override;
    void OnLButtonDown(Point point, bool doubleClick) override;
    void OnScroll(ScrollBarId bar, ScrollCode code, int position) override;
    void OnCommand(ViewCommand command) override;
    CommandState QueryCommand(ViewCommand command) const override;

    // The click entry point (SyukeiClick) with this window's settlement month dialog.
    void Click(Point point);
    CLedgoraView& View() { return view_; }
    bool HasSettlementMonthDialog() const { return static_cast<bool>(askMonth_); }

private:
    CLedgoraView& view_;
    AskSettlementMonth askMonth_;
};

}  // namespace ledgora
