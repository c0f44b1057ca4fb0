// Building the window captions.
#include "shell/window_titles.h"

#include "shell/shell_texts.h"

namespace ledgora {

// Composes captions by joining code page 932 strings: the main frame puts the program name before
// the active caption, and a book window adds its number only when there are several.
std::string MainFrameTitle(const std::string& activeCaption) {
    if (activeCaption.empty()) {
        return ShellTexts::AppName();
    }
    return ShellTexts::AppName() + " - " + activeCaption;
}

std::string ChildFrameTitle(const std::string& docTitle, int windowNumber, int windowCount) {
    if (windowCount <= 1) {
        return docTitle;
    }
    return docTitle + ":" + std::to_string(windowNumber);
}

}  // namespace ledgora
