// Plain text on the system clipboard, converted at the edge.
#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/qt_text.h"

namespace ledgora {

QtClipboard::QtClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        QObject::connect(clipboard, &QClipboard::dataChanged, &watcher_, [this] { ReadHasText(); });
        ReadHasText();
    }
}

void QtClipboard::ReadHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    hasText_ = data != nullptr && data->hasText();
}

// The text is read back, so a clipboard that did not take it is reported.
ClipboardFailure QtClipboard::SetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return ClipboardFailure::Open;
    }
    QString shown = ToQString(text);
    clipboard->setText(shown);
    if (clipboard->text() != shown) {
        return ClipboardFailure::SetData;
    }
    return ClipboardFailure::None;
}

ClipboardFailure QtClipboard::GetText(std::optional<std::string>& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return ClipboardFailure::Open;
    }
    const QMimeData* data = clipboard->mimeData();
    text.reset();
    if (data != nullptr && data->hasText()) {
        text = FromQString(data->text());
    }
    return ClipboardFailure::None;
}

}  // namespace ledgora
