// What the main window does with a file dropped on it.
#pragma once

#include <string>

namespace ledgora {

enum class DropAction {
    OpenBook,         // a data file: opened as a document
    ImportStatement,  // a statement or journal text file: shown in the import window
    Refuse,           // anything else: named in one message
};

// Decided by the file's name, in any case: a data file ends in ".ldg", a statement in ".csv",
// ".tsv" or ".txt".
DropAction ActionForDroppedFile(const std::string& path);

// The message for dropped files that cannot be opened, naming the first of them.
std::string DroppedFileRefused(const std::string& fileName);

}  // namespace ledgora
