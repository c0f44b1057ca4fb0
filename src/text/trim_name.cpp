// Trimming that walks whole characters, so a trail byte is never taken for a blank.
#include "text/trim_name.h"

#include "text/cp932.h"

namespace ledgora {
namespace {

// Byte length of the blank at pos, or 0 when the character there is not a blank.
std::size_t BlankLength(std::string_view text, std::size_t pos) {
    if (text[pos] == ' ') {
        return 1;
    }
    if (pos + 1 < text.size() && text[pos] == '\x81' && text[pos + 1] == '\x40') {
        return 2;
    }
    return 0;
}

std::size_t CharLength(std::string_view text, std::size_t pos) {
    bool twoBytes = IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size();
    return twoBytes ? 2 : 1;
}

// Where the first character that is not a blank starts.
std::size_t FirstNonBlank(std::string_view name) {
    std::size_t begin = 0;
    while (begin < name.size()) {
        std::size_t blank = BlankLength(name, begin);
        if (blank == 0) {
            break;
        }
        begin += blank;
    }
    return begin;
}

}  // namespace

std::string TrimLeadingBlanks(std::string_view name) {
    return std::string(name.substr(FirstNonBlank(name)));
}

std::string TrimName(std::string_view name) {
    return std::string(TrimmedName(name));
}

std::string_view TrimmedName(std::string_view name) {
    // A blank starts with ' ' or 0x81 and ends with ' ' or 0x40 (no trail byte is below
    // 0x40): a name with neither at its ends, the common case, has nothing to trim.
    if (name.empty() || (name.front() != ' ' && name.front() != '\x81' && name.back() != ' ' &&
                         name.back() != '\x40')) {
        return name;
    }
    std::size_t begin = FirstNonBlank(name);
    std::size_t end = begin;
    for (std::size_t pos = begin; pos < name.size();) {
        std::size_t blank = BlankLength(name, pos);
        std::size_t length = blank != 0 ? blank : CharLength(name, pos);
        pos += length;
        if (blank == 0) {
            end = pos;
        }
    }
    return name.substr(begin, end - begin);
}

}  // namespace ledgora
