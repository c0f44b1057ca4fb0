// Typed keys of the entry screen: characters, the input buffer, commit and cancel.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

class KinyuKeys {
public:
    explicit KinyuKeys(InputDispatch& input);

    // A character event: filtered by the cursor column, then handed on as a key.
    void Char(int character);
    // KinyuInput: one key, a character or a virtual key.
    void Input(int key);
    // KinyuCommit: the buffer into the cursor cell, by the kind of its column.
    bool Commit();
    // CancelInput: drops pending typed input with a message.
    bool Cancel();

private:
    // The buffer belongs to the cell it was typed in; a new cell starts a new buffer.
    void FollowCursorCell();
    bool AppendTyped(int key);
    // Keys that edit the buffer or move the cursor; false for keys they do not cover.
    bool EditOrMove(int key);
    void PageOrJump(int key);

    InputDispatch& input_;
    CLedgoraView& view_;
};

}  // namespace ledgora
