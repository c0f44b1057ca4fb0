// Files dropped on the main window: data files open as documents, statements go to the import
// window, others are refused aloud.
#include "app/file_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/ledgora_app.h"
#include "app/qt_text.h"
#include "platform/prompter.h"
#include "shell/dropped_file.h"

namespace ledgora {

// Decides whether a drag is worth accepting and then deals with each dropped file by itself. One
// local file is enough for acceptance, so the drop handler tests every URL again and sends each
// file to the app, the import callback or a notice.
bool CarriesLocalFiles(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            return true;
        }
    }
    return false;
}

void HandleDroppedFiles(CLedgoraApp& app, const QMimeData& data,
                        const std::function<void(const std::string&)>& importStatement) {
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) {
            // A mixed drop can hold web links beside files; they are passed over without a
            // message.
            continue;
        }
        QFileInfo file(url.toLocalFile());
        std::string path = QStringToPath(file.absoluteFilePath());
        // Folders are refused before their name is looked at, so a folder named like a data file
        // is not opened.
        switch (file.isDir() ? DropAction::Refuse : ActionForDroppedFile(path)) {
            case DropAction::OpenBook:
                app.OpenDocumentFile(path);
                break;
            case DropAction::ImportStatement:
                importStatement(path);
                break;
            case DropAction::Refuse:
                app.GetPrompter().Notice(DroppedFileRefused(FromQString(file.fileName())));
                break;
        }
    }
}

}  // namespace ledgora
