// Folding the full-width forms statements use into ASCII, character by character.
#include "import/width_fold.h"

#include "text/cp932.h"

namespace ledgora {
namespace {

// The single-byte form of the two-byte character lead, trail, or 0 when it has none here.
char FoldedOf(unsigned char lead, unsigned char trail) {
    // The ten digits have consecutive trail bytes: 0x51 is 0x4F + 2 and gives '2'.
    if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) {
        return static_cast<char>('0' + (trail - 0x4F));
    }
    if (lead != 0x81) {
        return 0;
    }
    switch (trail) {
        case 0x40:
            return ' ';
        case 0x43:
            return ',';
        case 0x44:
            return '.';
        case 0x46:
            return ':';
        case 0x5E:
            return '/';
        case 0x69:
            return '(';
        case 0x6A:
            return ')';
        case 0x7B:
            return '+';
        case 0x7C:
            return '-';
        default:
            return 0;
    }
}

// Only narrows the view, so the result points into text; text of blanks alone becomes empty.
std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// The result views either cp932 or scratch, so both must stay alive and unchanged while it is
// used. The first byte from 0x80 up decides for scratch.
std::string_view FoldedWidth(std::string_view cp932, std::string& scratch) {
    for (char c : cp932) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            scratch = FoldWidth(cp932);
            return scratch;
        }
    }
    return TrimmedBlanks(cp932);
}

std::string FoldWidth(std::string_view cp932) {
    std::string out;
    out.reserve(cp932.size());
    for (std::size_t pos = 0; pos < cp932.size();) {
        auto lead = static_cast<unsigned char>(cp932[pos]);
        // Both bytes are taken together, since a trail byte can equal an ASCII character: 0x83
        // 0x5C must not be read as ending in a backslash. A lead byte at the very end is copied
        // alone.
        if (IsLeadByte(lead) && pos + 1 < cp932.size()) {
            char folded = FoldedOf(lead, static_cast<unsigned char>(cp932[pos + 1]));
            if (folded != 0) {
                out += folded;
            } else {
                out.append(cp932.substr(pos, 2));
            }
            pos += 2;
            continue;
        }
        out += cp932[pos++];
    }
    // Trimmed after folding, so that ideographic spaces at the ends, by now ' ', go too.
    return std::string(TrimmedBlanks(out));
}

}  // namespace ledgora
