// What the main window does with a file dropped on it.
#pragma once

#include <string>

namespace ledgora {

enum class DropAction {
    OpenBook,  // a data file: opened as a document
    Refuse,    // anything else: named in one message
};

// Decided by the file's name: a data file ends in ".ldg", in any case.
DropAction ActionForDroppedFile(const std::string& path);

// The message for dropped files that cannot be opened, naming the first of them.
std::string DroppedFileRefused(const std::string& fileName);

}  // namespace ledgora
