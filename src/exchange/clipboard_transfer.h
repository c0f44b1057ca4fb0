// Moving text to and from the system clipboard, each failing step reported by its message.
#pragma once

#include <string>

#include "exchange/paste_lines.h"
#include "platform/clipboard.h"

namespace ledgora {

class Prompter;

// The message of a failed clipboard step; empty for None.
std::string ClipboardFailureText(ClipboardFailure failure);

// Puts the text on the clipboard; true when every step worked, else its message was shown.
bool PutOnClipboard(Clipboard& clipboard, const std::string& text, Prompter& prompter);

// Pastes the clipboard's text as lines before the target row. A clipboard that cannot be
// opened or holds no text pastes nothing; a failed close is reported after the paste.
PasteResult PasteFromClipboard(Book& book, const PasteTarget& target, Clipboard& clipboard,
                               char separator, Prompter& prompter);

}  // namespace ledgora
