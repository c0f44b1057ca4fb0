// The plain-text clipboard (code page 932 text inside the core).
#pragma once

#include <string>

namespace ledgora {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

}  // namespace ledgora
