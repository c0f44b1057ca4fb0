// The help topic table and the order of the help pop-ups.
#include "shell/help_topics.h"

#include "text/cp932.h"

namespace ledgora {

// Joins the two topic lists into one table, finds a topic by its command and lists the commands of
// each help pop-up. Both tables are built on first use and not changed afterwards, so the pointers
// that FindHelpTopic returns stay valid. Its search is linear and gives the first topic when a
// command occurs twice.
const std::vector<HelpTopic>& HelpTopics() {
    static const std::vector<HelpTopic> topics = [] {
        std::vector<HelpTopic> all = BookHelpTopics();
        std::vector<HelpTopic> other = OtherHelpTopics();
        all.insert(all.end(), other.begin(), other.end());
        return all;
    }();
    return topics;
}

const HelpTopic* FindHelpTopic(int command) {
    for (const HelpTopic& topic : HelpTopics()) {
        if (topic.command == command) {
            return &topic;
        }
    }
    return nullptr;
}

const std::vector<HelpPopup>& HelpPopups() {
    // The order here is the order in the menu bar and on the help page.
    static const std::vector<HelpPopup> popups = {
        {"帳簿"_j,
         {32799, 32787, 32788, 32789, 32790, 0,     32792, 32874, 32895, 32875, 0,    32828,
          32801, 32802, 32803, 32879, 32793, 32794, 32800, 0,     32827, 32821, 32798}},
        {"辞書"_j, {32806, 32807, 32832, 32823, 0, 32808, 32809, 32831, 0, 32810, 32811, 32812}},
        {"集計"_j, {32818, 32813, 32814, 32816}},
        {"印刷"_j, {32804, 32891, 32791, 32902, 32805, 32797, 32878}},
    };
    return popups;
}

}  // namespace ledgora
