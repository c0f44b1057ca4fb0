// The outside services the program object uses; anything left empty gets the real one.
#pragma once

#include <QString>
#include <functional>

namespace ledgora {

class Clipboard;
class Clock;
class Dialogs;
class Prompter;

struct AppServices {
    Prompter* prompter = nullptr;  // message boxes
    Dialogs* dialogs = nullptr;    // Qt's file dialogs
    const Clock* clock = nullptr;  // the local clock
    Clipboard* clipboard = nullptr;
    QString instanceFolder;  // where the single-instance lock lives; the user's runtime folder
    QString helpPage;        // the page F1 opens; the one shipped beside the program
    QString starterFolder;   // the starter books; the folder shipped beside the program
    std::function<bool()> japaneseFontInstalled;  // the font database's answer
};

}  // namespace ledgora
