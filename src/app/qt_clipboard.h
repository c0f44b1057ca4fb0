// The system clipboard as plain text.
#pragma once

#include <QObject>

#include "platform/clipboard.h"

namespace ledgora {

class QtClipboard : public Clipboard {
public:
    // Follows the clipboard's changes, so asking whether it holds text never waits for the
    // program that owns it.
    QtClipboard();

    ClipboardFailure SetText(const std::string& text) override;
    ClipboardFailure GetText(std::optional<std::string>& text) override;
    bool HasText() const override { return hasText_; }

private:
    void ReadHasText();

    QObject watcher_;
    bool hasText_ = false;
};

}  // namespace ledgora
