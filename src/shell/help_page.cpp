// Building the help page from the topic table.
#include "shell/help_page.h"

#include "shell/command_ids.h"
#include "shell/help_topics.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the whole help page as one UTF-8 string in memory. HelpPageHtml makes one group for two
// fixed topics and one for each help pop-up, and Group looks up each command and writes a link and
// a section from the same topic. Texts in code page 932 go through ToUtf8 first and are escaped
// here afterwards.
std::string Escape(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\n':
                out += "<br>\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string TopicSection(const HelpTopic& topic) {
    std::string id = std::to_string(topic.command);
    return "<h3 id=\"t" + id + "\">" + Escape(ToUtf8(topic.menuText)) + "</h3>\n<p>" +
           Escape(ToUtf8(topic.message)) + "</p>\n";
}

// The list of links and the sections of one group of topics.
std::string Group(const std::string& title, const std::vector<int>& commands) {
    std::string links;
    std::string sections;
    for (int command : commands) {
        // Command 0 is a menu separator and a command without a topic gives nullptr; both are left
        // out, so a link is written only together with its target section.
        const HelpTopic* topic = command == 0 ? nullptr : FindHelpTopic(command);
        if (topic != nullptr) {
            links += "<li><a href=\"#t" + std::to_string(command) + "\">" +
                     Escape(ToUtf8(topic->menuText)) + "</a></li>\n";
            sections += TopicSection(*topic);
        }
    }
    return "<h2>" + Escape(ToUtf8(title)) + "</h2>\n<ul>\n" + links + "</ul>\n" + sections;
}

}  // namespace

std::string HelpPageHtml() {
    // These literals are appended without ToUtf8, unlike the "_j" texts, which are in code page
    // 932.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Ledgora ヘルプ</title>\n</head>\n<body>\n<h1>Ledgora ヘルプ</h1>\n";
    page += Group("概要"_j, {command::kTopicOverview, command::kTopicReadFirst});
    for (const HelpPopup& popup : HelpPopups()) {
        page += Group(popup.title, popup.commands);
    }
    return page + "</body>\n</html>\n";
}

}  // namespace ledgora
