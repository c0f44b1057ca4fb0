// The plain-text clipboard (code page 932 text inside the core).
#pragma once

#include <optional>
#include <string>

namespace ledgora {

// The step of the system clipboard that failed; each has its own message.
enum class ClipboardFailure { None, Open, Empty, SetData, Close };

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds with the text.
    virtual ClipboardFailure SetText(const std::string& text) = 0;
    // The plain text the clipboard holds, or nothing when it holds none.
    virtual ClipboardFailure GetText(std::optional<std::string>& text) = 0;
    // True when the clipboard holds plain text: paste is offered only then.
    virtual bool HasText() const = 0;
};

}  // namespace ledgora
