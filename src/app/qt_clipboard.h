// The system clipboard as plain text.
#pragma once

#include "platform/clipboard.h"

namespace ledgora {

class QtClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;
};

}  // namespace ledgora
