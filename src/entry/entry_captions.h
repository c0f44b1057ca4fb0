// Captions and styles of every frame cell of the entry screen, rebuilt on each refresh.
#pragma once

namespace ledgora {

class CLedgoraView;

class EntryCaptions {
public:
    explicit EntryCaptions(CLedgoraView& view) : view_(view) {}

    void Update();

private:
    void ClearAll();
    void UpdateUpperButtons();
    void UpdateNavigationStyles();
    void UpdateHeadings();
    void UpdateLowerButtons();
    void UpdatePanelTitle();
    void UpdateSwitches();

    CLedgoraView& view_;
};

}  // namespace ledgora
