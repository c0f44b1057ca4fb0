// Plain text on the system clipboard, converted at the edge.
#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/qt_text.h"

namespace ledgora {

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string QtClipboard::GetText() const {
    return FromQString(QGuiApplication::clipboard()->text());
}

}  // namespace ledgora
