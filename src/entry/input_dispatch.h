// The input of the entry screen (mode 0): routes every window event to its handler.
#pragma once

#include "entry/kinyu_drag.h"
#include "entry/kinyu_handlers.h"
#include "view/screen_input.h"

namespace ledgora {

class CLedgoraView;

class InputDispatch : public ScreenInput {
public:
    explicit InputDispatch(CLedgoraView& view);

    CLedgoraView& View() { return view_; }
    // Where the concerns implemented elsewhere are installed.
    KinyuHandlers& Handlers() { return handlers_; }
    const KinyuHandlers& Handlers() const { return handlers_; }

    // --- The operations of the entry screen's input ---

    // One key of the entry screen: a character or a virtual key.
    void KinyuInput(int key);
    // Takes the input buffer into the cursor cell; the buffer is empty afterwards.
    bool KinyuCommit();
    void KinyuMove(int key);
    // True when typed input was pending and has been dropped with a message.
    bool CancelInput();
    void KinyuClick(Point point);
    // A click on the button cell is answered (its action is built, or says it is not).
    bool AnswersButton(int cell);
    void KinyuDrag(Point point);
    void ScrollBook(ScrollCode code, int position);
    void ScrollPanel(ScrollCode code, int position);

    // --- ScreenInput ---

    void OnChar(int character) override;
    void OnKeyDown(int virtualKey) override;
    void OnShortcut(int key) override;
    void OnLButtonDown(Point point, bool doubleClick) override;
    void OnDrag(Point point) override { KinyuDrag(point); }
    void OnLButtonUp(Point point) override;
    void OnRButtonDown(Point point) override;
    void OnScroll(ScrollBarId bar, ScrollCode code, int position) override;
    void OnCommand(ViewCommand command) override;
    CommandState QueryCommand(ViewCommand command) const override;
    void SwitchDictionary() override;
    void CheckMonthRange() override;
    void ShowChangedPlace(const BookPosition& where, bool undone) override;

private:
    CLedgoraView& view_;
    KinyuHandlers handlers_;
    KinyuDragSelection drag_;
};

}  // namespace ledgora
