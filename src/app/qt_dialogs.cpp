// Open and save dialogs over QFileDialog.
#include "app/qt_dialogs.h"

#include <QFileDialog>

#include "app/qt_text.h"
#include "shell/shell_texts.h"

namespace ledgora {

QtDialogs::QtDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request) {
    QString filters =
        ToQString(request.filterLabel) + ";;" + ToQString(ShellTexts::AllFilesLabel());
    QString path = QFileDialog::getOpenFileName(parent_(), ToQString(request.title),
                                                PathToQString(request.proposedName), filters);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return QStringToPath(path);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request) {
    QString path = QFileDialog::getSaveFileName(parent_(), ToQString(request.title),
                                                PathToQString(request.proposedName),
                                                ToQString(request.filterLabel));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return QStringToPath(path);
}

}  // namespace ledgora
