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
    // The other buttons of cells first..end-1: the upper rows before the book, the rest after.
    bool ButtonClick(Point point, int first, int end);
    // The book lines and the panel under them.
    bool BookOrPanelClick(Point point);
    // The handler the button table installed for the cell.
    void RunButton(int cell);

    InputDispatch& input_;
    CLedgoraView& view_;
};

}  // namespace ledgora
