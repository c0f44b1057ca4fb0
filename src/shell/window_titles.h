// Captions of the main frame and of the book windows (code page 932).
#pragma once

#include <string>

namespace ledgora {

// "Ledgora" alone, or "Ledgora - " and the active window's caption.
std::string MainFrameTitle(const std::string& activeCaption);

// The document's title, with ":n" when the document has several windows.
std::string ChildFrameTitle(const std::string& docTitle, int windowNumber, int windowCount);

}  // namespace ledgora
