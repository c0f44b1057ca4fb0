// The input of the dictionary edit screen (mode 1): the mouse edits, typed keys are refused.
#pragma once

#include <functional>

#include "dicedit/dicedit_move_range.h"
#include "view/screen_input.h"

namespace ledgora {

class CLedgoraView;

// What the edit screen hands to concerns implemented elsewhere; the wiring fills both.
struct DicEditHooks {
    // The shortcut keys of the edit screen.
    std::function<void(int key)> shortcut;
    // "変更" on a template: the template dialog for the position.
    std::function<void(int position)> siwakeChange;
};

class DicEditInput : public ScreenInput {
public:
    explicit DicEditInput(CLedgoraView& view) : view_(view) {}

    // The edit screen's left click, also the target of its shortcut keys.
    void Click(Point point);
    CLedgoraView& View() { return view_; }

    void OnChar(int character) override;
    void OnShortcut(int key) override;
    void OnLButtonDown(Point point, bool doubleClick) override;
    void OnDrag(Point point) override;
    void OnLButtonUp(Point point) override;
    // Over an item of the panel: the menu of its 税区分.
    void OnRButtonDown(Point point) override;
    void OnScroll(ScrollBarId bar, ScrollCode code, int position) override;
    void OnCommand(ViewCommand command) override;
    CommandState QueryCommand(ViewCommand command) const override;

    DicEditHooks hooks;

private:
    CLedgoraView& view_;
    DicEditMoveRange moveRange_;
};

}  // namespace ledgora
