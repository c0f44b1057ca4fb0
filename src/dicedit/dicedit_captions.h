// Captions and styles of the dictionary edit screen, rebuilt on each refresh.
#pragma once

#include <functional>
#include <string>

namespace ledgora {

class CLedgoraView;

class DicEditCaptions {
public:
    DicEditCaptions(CLedgoraView& view, const std::function<void()>& bookCaptions)
        : view_(view), bookCaptions_(bookCaptions) {}

    // The book screen's captions with the edit buttons in place of the lower buttons.
    void Update();

private:
    void ClearLowerButtons();
    void UpdateEditButtons();
    // Pressed while the function is active.
    int FunctionStyle(int function) const;
    const std::string& Prompt() const;

    CLedgoraView& view_;
    const std::function<void()>& bookCaptions_;
};

}  // namespace ledgora
