// A clipboard that cannot be opened: for a view core run without a window (the command line,
// benchmarks), where no edit command runs.
#pragma once

#include "platform/clipboard.h"

namespace ledgora {

class NoClipboard : public Clipboard {
public:
    ClipboardFailure SetText(const std::string&) override { return ClipboardFailure::Open; }
    ClipboardFailure GetText(std::optional<std::string>& text) override {
        text.reset();
        return ClipboardFailure::Open;
    }
    bool HasText() const override { return false; }
};

}  // namespace ledgora
