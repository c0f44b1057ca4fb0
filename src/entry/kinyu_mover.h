// KinyuMove: the cursor moves of the arrow keys, Enter and the next-cell step.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

class KinyuMover {
public:
    explicit KinyuMover(InputDispatch& input);

    // Moves by the virtual key (Up, Down, Left, Right, Enter); refused while a one-line
    // scroll of the book is still to be drawn.
    void Move(int key);

private:
    void Up();
    void Down();
    void Left();

    InputDispatch& input_;
    CLedgoraView& view_;
};

}  // namespace ledgora
