// The process-wide fatal handler; the default writes to stderr.
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace ledgora {
namespace {

// Passes a tag and an optional detail to the installed handler, stderr by default, and then
// aborts, so a handler that returns cannot resume the caller.
void WriteToStderr(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

FatalHandler& CurrentHandler() {
    static FatalHandler handler = WriteToStderr;
    return handler;
}

[[noreturn]] void RaiseFatal(const std::vector<std::string>& messages) {
    // The copy keeps the callable alive if the handler itself calls SetFatalHandler.
    FatalHandler handler = CurrentHandler();
    // An empty handler is skipped, since calling it would throw; the abort still follows.
    if (handler) {
        handler(messages);
    }
    std::abort();
}

}  // namespace

FatalHandler SetFatalHandler(FatalHandler handler) {
    FatalHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void Fatal(const std::string& tag) {
    RaiseFatal({tag});
}

void Fatal(const std::string& tag, const std::string& detail) {
    RaiseFatal({tag, detail});
}

}  // namespace ledgora
