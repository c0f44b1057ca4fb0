// Fatal diagnostics: a broken internal contract shows its tag and ends the process.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ledgora {

// Shows the messages (code page 932) of a fatal diagnostic; the process ends after it returns.
using FatalHandler = std::function<void(const std::vector<std::string>& messages)>;

// Installs the handler and returns the previous one.
FatalHandler SetFatalHandler(FatalHandler handler);

[[noreturn]] void Fatal(const std::string& tag);

// A diagnostic followed by a second message, as "Code=27" after a missing-code tag.
[[noreturn]] void Fatal(const std::string& tag, const std::string& detail);

}  // namespace ledgora
