// Field scanning of pasted text: a field runs to a separator outside quotes or a line end.
#include "exchange/paste_field_scanner.h"

#include "text/trim_name.h"

namespace ledgora {

// Cuts a pasted line into fields on demand: each Next scans from pos_ to the next break, cleans
// that stretch and steps past it.
PasteFieldScanner::PasteFieldScanner(std::string_view line, char separator)
    : line_(line), separator_(separator) {}

bool PasteFieldScanner::Next(std::string& field) {
    if (pos_ >= line_.size()) {
        return false;
    }
    std::size_t end = pos_;
    bool quoted = false;
    for (; end < line_.size(); ++end) {
        char c = line_[end];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\r' || c == '\n' || (c == separator_ && !quoted)) {
            break;
        }
    }
    field = CleanPastedField(line_.substr(pos_, end - pos_));
    // For "a,b" the position goes 0, 2, 4; 4 is past the size 3, so the third call returns false.
    pos_ = end + 1;
    return true;
}

std::string CleanPastedField(std::string_view raw) {
    std::string text = TrimName(raw);
    // The size check leaves a lone quote, which is both front and back, as it is.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return TrimName(std::string_view(text).substr(1, text.size() - 2));
    }
    return text;
}

}  // namespace ledgora
