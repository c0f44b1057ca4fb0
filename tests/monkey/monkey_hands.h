// The monkey's hands on the real window: one random but plausible user action per step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dice.h"

class QWidget;

namespace ledgora {

class CLedgoraApp;
class CLedgoraDoc;
class LedgoraViewWidget;

namespace monkey {

class MonkeyHands {
public:
    // Hears each action just before its events are sent.
    using Announce = std::function<void(const std::string&)>;
    MonkeyHands(CLedgoraApp& app, CLedgoraDoc& book, Dice& dice, Announce announce);

    // Does one action.
    void Act();

    // The menu commands the monkey chooses from, and the ones it leaves alone.
    static std::vector<int> MenuCommands();
    static const std::vector<int>& LeftAlone();

private:
    std::string PressKey(LedgoraViewWidget& view);
    std::string PressShortcut(LedgoraViewWidget& view);
    std::string PressAccelerator();
    std::string TypeText(LedgoraViewWidget& view);
    std::string ClickButton(LedgoraViewWidget& view);
    std::string ClickBook(LedgoraViewWidget& view);
    std::string ClickPanel(LedgoraViewWidget& view);
    std::string Wheel(LedgoraViewWidget& view);
    std::string RunMenuCommand();
    std::string RunCommand(int command);
    std::string SwitchWindow();
    std::string CloseAWindow();
    void Say(const std::string& action) { announce_(action); }

    CLedgoraApp& app_;
    CLedgoraDoc& book_;
    Dice& dice_;
    Announce announce_;
    std::vector<int> commands_;
};

}  // namespace monkey
}  // namespace ledgora
