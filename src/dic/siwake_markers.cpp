// Locating the field markers of a template text.
#include "dic/siwake_markers.h"

namespace ledgora {

// Finds each marker by its own search from the start of the text, so their order is not assured
// here and Field has to check it.
SiwakeMarkers::SiwakeMarkers(std::string_view text) : text_(text) {
    char marker[] = {',', '0'};
    for (int k = 1; k <= 9; ++k) {
        marker[1] = static_cast<char>('0' + k);
        std::size_t found = text.find(std::string_view(marker, 2));
        positions_[k - 1] =
            found == std::string_view::npos ? kNone : static_cast<std::ptrdiff_t>(found);
    }
}

std::string_view SiwakeMarkers::Field(int k) const {
    if (!Has(k) || (k > 1 && !Has(k - 1))) {
        return {};
    }
    // In "12,19,2" marker 1 is at 2 and marker 2 at 5, so field 2 is the single character at 4,
    // "9".
    std::ptrdiff_t begin = k == 1 ? 0 : At(k - 1) + 2;
    std::ptrdiff_t end = At(k);
    if (end < begin) {
        return {};
    }
    return text_.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace ledgora
