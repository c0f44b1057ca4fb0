// Captions and styles of the dictionary edit screen, rebuilt on each refresh.
#pragma once

#include <string>

namespace ledgora {

class CLedgoraView;

class DicEditCaptions {
public:
    explicit DicEditCaptions(CLedgoraView& view) : view_(view) {}

    // The entry screen's captions with the edit buttons in place of the lower buttons.
    void Update();

private:
    void ClearLowerButtons();
    void UpdateEditButtons();
    // Pressed while the function is active.
    int FunctionStyle(int function) const;
    const std::string& Prompt() const;

    CLedgoraView& view_;
};

}  // namespace ledgora
