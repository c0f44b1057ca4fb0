// Notices of the command-line tool, written as lines of UTF-8 text.
#include "cli/stream_prompter.h"

#include "text/cp932.h"

namespace ledgora {

void StreamPrompter::Notice(const std::string& text) {
    out_ << ToUtf8(text) << '\n';
}

bool StreamPrompter::AskYesNo(const std::string& text) {
    Notice(text);
    return false;
}

SaveAnswer StreamPrompter::AskSave(const std::string& text) {
    Notice(text);
    return SaveAnswer::Cancel;
}

}  // namespace ledgora
