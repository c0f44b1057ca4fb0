// Splits one pasted line into its fields, honouring double-quoted stretches.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ledgora {

class PasteFieldScanner {
public:
    // The line without its line feed; it must outlive the scanner. A carriage return ends a field
    // as a separator does, so a separator before it opens an empty last field, while one at the
    // very end opens none.
    PasteFieldScanner(std::string_view line, char separator);

    // The next field, trimmed of blanks and of one pair of enclosing quotes; false when the
    // position is at or past the end of the line.
    bool Next(std::string& field);

private:
    std::string_view line_;
    char separator_;
    std::size_t pos_ = 0;
};

// The text of a raw field: trimmed, then one pair of enclosing quotes removed and trimmed again.
std::string CleanPastedField(std::string_view raw);

}  // namespace ledgora
