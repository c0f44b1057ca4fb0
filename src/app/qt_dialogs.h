// The file dialogs of the program through Qt's own (translated) file dialog.
#pragma once

#include <functional>

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(std::function<QWidget*()> parent);

    // Offers the request's file type and all files.
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    // Asks before replacing an existing file.
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

private:
    std::function<QWidget*()> parent_;
};

}  // namespace ledgora
