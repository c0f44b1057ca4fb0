// Modal dialogs the core asks for; later screens add the number and item dialogs here.
#pragma once

#include <optional>
#include <string>

namespace ledgora {

struct FileDialogRequest {
    std::string title;         // code page 932
    std::string proposedName;  // a path in the file system's encoding
    std::string filterLabel;   // code page 932, as "Ledgor Files (*.ldg)"
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace ledgora
