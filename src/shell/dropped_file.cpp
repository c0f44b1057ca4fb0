// What the main window does with a file dropped on it.
#include "shell/dropped_file.h"

#include <algorithm>
#include <cctype>

#include "text/cp932.h"

namespace ledgora {

namespace {

// Whether the path names a file (more than the extension) ending in the lower-case extension.
bool EndsWithExtension(const std::string& path, const std::string& extension) {
    if (path.size() <= extension.size() || path.back() == '/') {
        return false;
    }
    std::string tail = path.substr(path.size() - extension.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == extension;
}

}  // namespace

DropAction ActionForDroppedFile(const std::string& path) {
    if (EndsWithExtension(path, ".ldg")) {
        return DropAction::OpenBook;
    }
    for (const char* extension : {".csv", ".tsv", ".txt"}) {
        if (EndsWithExtension(path, extension)) {
            return DropAction::ImportStatement;
        }
    }
    return DropAction::Refuse;
}

std::string DroppedFileRefused(const std::string& fileName) {
    return fileName + " は帳簿のファイル (*.ldg) ではないので開けません。"_j;
}

}  // namespace ledgora
