// The text form of a statement format, as the user's settings keep it.
#include "import/statement_format.h"

#include <sstream>

#include "text/cp932.h"
#include "text/number_text.h"

namespace ledgora {
namespace {

// Turns a StatementFormat into one line of key=value fields parted by semicolons, and back.
// FormatText writes the fields in a fixed order; FormatOfText cuts the text at its separators and
// passes each pair to ReadField, which sets one field and passes over keys it does not know. Row
// orders go through a pair of name functions, where an unknown name becomes Auto. The default year
// has no key, so a format read back has 0 there.
std::string_view OrderName(RowOrder order) {
    switch (order) {
        case RowOrder::OldestFirst:
            return "oldest-first";
        case RowOrder::NewestFirst:
            return "newest-first";
        default:
            return "auto";
    }
}

RowOrder OrderOfName(std::string_view name) {
    if (name == "oldest-first") {
        return RowOrder::OldestFirst;
    }
    return name == "newest-first" ? RowOrder::NewestFirst : RowOrder::Auto;
}

// The position in the list is the column, so a blank or unknown name must still add an entry:
// "date,,in" gives three roles. Empty text gives no roles, which stands for guessed.
ColumnRoles RolesOfText(const std::string& text) {
    ColumnRoles roles;
    std::istringstream names(text);
    for (std::string name; std::getline(names, name, ',');) {
        ColumnRole role = ColumnRole::Ignore;
        ColumnRoleOfName(name, role);
        roles.push_back(role);
    }
    return roles;
}

void ReadField(StatementFormat& format, const std::string& key, const std::string& value) {
    if (key == "encoding") {
        format.encoding = StatementEncodingOfName(value);
    } else if (key == "delimiter") {
        // Stored as a decimal character code, 44 for a comma; the mask keeps it within 0 to 127.
        format.delimiter = static_cast<char>(ReadLeadingInteger(value) & 0x7F);
    } else if (key == "skip") {
        // Clamped before the narrowing to int: -5 becomes -1, which means guessed, and 2000000
        // becomes 1000000.
        format.skipRows =
            static_cast<int>(std::max(-1LL, std::min(ReadLeadingInteger(value), 1000000LL)));
    } else if (key == "roles") {
        format.roles = RolesOfText(value);
    } else if (key == "order") {
        format.order = OrderOfName(value);
    } else if (key == "journal") {
        format.journal = value == "1";
    } else if (key == "account") {
        format.account = FromUtf8(value);
    }
}

}  // namespace

std::string FormatText(const StatementFormat& format) {
    std::string roles;
    for (ColumnRole role : format.roles) {
        roles += (roles.empty() ? "" : ",") + std::string(ColumnRoleName(role));
    }
    return "encoding=" + std::string(StatementEncodingName(format.encoding)) +
           ";delimiter=" + std::to_string(static_cast<int>(format.delimiter)) +
           ";skip=" + std::to_string(format.skipRows) + ";roles=" + roles +
           ";order=" + std::string(OrderName(format.order)) +
           ";journal=" + (format.journal ? "1" : "0") + ";account=" + ToUtf8(format.account);
}

StatementFormat FormatOfText(const std::string& text) {
    StatementFormat format;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t equals = text.find('=', pos);
        if (equals == std::string::npos) {
            break;
        }
        std::string key = text.substr(pos, equals - pos);
        // Any key written after the account would be read as part of its name.
        std::size_t end = key == "account" ? text.size() : text.find(';', equals);
        end = end == std::string::npos ? text.size() : end;
        ReadField(format, key, text.substr(equals + 1, end - equals - 1));
        // Steps over the semicolon. In "skip=1;order=auto" the first value ends at 6 and the next
        // key starts at 7; after the last field pos passes the size and the loop ends.
        pos = end + 1;
    }
    return format;
}

}  // namespace ledgora
