// The fatal handler of the window program: each message in a box, then the core ends the process.
#include "app/fatal_box.h"

#include <QMessageBox>

#include "app/qt_text.h"
#include "platform/fatal.h"
#include "shell/shell_texts.h"

namespace ledgora {

void InstallFatalBox() {
    SetFatalHandler([](const std::vector<std::string>& messages) {
        for (const std::string& message : messages) {
            QMessageBox::information(nullptr, ToQString(ShellTexts::AppName()), ToQString(message));
        }
    });
}

}  // namespace ledgora
