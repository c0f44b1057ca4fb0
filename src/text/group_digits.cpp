// Grouping by three from the right end of the text.
#include "text/group_digits.h"

namespace ledgora {

std::string GroupDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 3);
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        std::size_t fromRight = text.size() - pos;
        bool groupStart = pos > 0 && fromRight % 3 == 0;
        if (groupStart && text[pos - 1] != '+' && text[pos - 1] != '-') {
            out += ',';
        }
        out += text[pos];
    }
    return out;
}

}  // namespace ledgora
