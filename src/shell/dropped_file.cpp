// What the main window does with a file dropped on it.
#include "shell/dropped_file.h"

#include <algorithm>
#include <cctype>

#include "text/cp932.h"

namespace ledgora {

DropAction ActionForDroppedFile(const std::string& path) {
    static const std::string kExtension = ".ldg";
    if (path.size() <= kExtension.size() || path.back() == '/') {
        return DropAction::Refuse;
    }
    std::string tail = path.substr(path.size() - kExtension.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == kExtension ? DropAction::OpenBook : DropAction::Refuse;
}

std::string DroppedFileRefused(const std::string& fileName) {
    return fileName + " は帳簿のファイル (*.ldg) ではないので開けません。"_j;
}

}  // namespace ledgora
