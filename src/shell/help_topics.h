// The help topics: fixed texts shown in an information box from the help menus.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

struct HelpTopic {
    int command = 0;
    std::string menuText;  // code page 932
    std::string message;   // code page 932, lines separated by "\n"
};

// Every topic, in the order of the help page.
const std::vector<HelpTopic>& HelpTopics();

// The topic of a command, or nullptr when the command shows none.
const HelpTopic* FindHelpTopic(int command);

// One help pop-up of the book window: its title and its commands, 0 for a separator.
struct HelpPopup {
    std::string title;  // code page 932
    std::vector<int> commands;
};

// "帳簿", "辞書", "集計" and "印刷", in the order of the menu bar.
const std::vector<HelpPopup>& HelpPopups();

// The topics of one part of the help, as the text files define them.
std::vector<HelpTopic> BookHelpTopics();
std::vector<HelpTopic> OtherHelpTopics();

}  // namespace ledgora
