// The menu bars of the main frame: one while no document is open, one for the book windows.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

struct MenuEntry {
    // WindowList: the open book windows, filled in when the menu opens.
    enum class Kind { Command, Separator, RecentFiles, WindowList, Popup };
    Kind kind = Kind::Command;
    int command = 0;
    std::string text;  // code page 932
    bool checkable = false;
    std::vector<MenuEntry> children;  // the items of a pop-up
};

// Menu resource 128: shown while no document is open.
const std::vector<MenuEntry>& NoDocumentMenu();
// The menu bar of the book windows, help topic pop-ups included.
const std::vector<MenuEntry>& DocumentMenu();

// The keys of a command, as portable key names ("Ctrl+N", "Shift+Ins").
struct Accelerator {
    int command = 0;
    std::vector<std::string> keys;
};
const std::vector<Accelerator>& Accelerators();

// The menu text of a recent file (UTF-8, as the path): "&1 path" … "1&0 path".
std::string RecentFileMenuText(int index, const std::string& path);

}  // namespace ledgora
