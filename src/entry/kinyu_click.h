// KinyuClick: a left click on the entry screen, tested in a fixed order.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;
class InputDispatch;

class KinyuClicker {
public:
    explicit KinyuClicker(InputDispatch& input);

    void Click(Point point);
    // The cell is a button the click reaches and something answers it.
    bool Answers(int cell) const;

private:
    // The keypad and the buttons that edit the cursor cell; they keep typed input.
    bool EditingClick(Point point);
    bool UpperButtonClick(Point point);
    // The book lines and the panel under them.
    bool BookOrPanelClick(Point point);
    bool LowerButtonClick(Point point);
    // The cell's action, here or in the concern installed for it.
    void RunButton(int cell);

    InputDispatch& input_;
    CLedgoraView& view_;
};

}  // namespace ledgora
