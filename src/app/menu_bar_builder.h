// Fills a Qt menu bar from the core's menu table.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/menu_table.h"

class QAction;
class QMenuBar;

namespace ledgora {

// An open book window as the window menu lists it.
struct WindowListItem {
    QString title;
    bool current = false;
    std::function<void()> activate;
};

struct MenuBarSource {
    const std::vector<MenuEntry>* menus = nullptr;
    std::function<QAction*(int command)> action;  // the shared action of a command
    std::vector<std::string> recentPaths;         // UTF-8
    std::function<void(std::size_t index)> openRecent;
    std::function<std::vector<WindowListItem>()> windows;  // asked each time the menu opens
};

// Replaces the bar's menus; the shared actions take the texts of this table.
void BuildMenuBar(QMenuBar& bar, const MenuBarSource& source);

}  // namespace ledgora
