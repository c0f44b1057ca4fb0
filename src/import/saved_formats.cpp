// Saved statement formats: one settings value per format, and a list of their names.
#include "import/saved_formats.h"

#include <algorithm>
#include <sstream>

#include "import/delimited_rows.h"
#include "platform/settings_store.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

constexpr const char* kSection = "ImportFormats";
constexpr const char* kNamesKey = "Names";

std::vector<std::string> Names(const SettingsStore& settings) {
    std::vector<std::string> names;
    std::istringstream lines(settings.GetString(kSection, kNamesKey).value_or(""));
    for (std::string name; std::getline(lines, name);) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

// Each format has two values: the name Bank gives "Format Bank Form" and "Format Bank Header". The
// prefix keeps them apart from the list under Names.
std::string Key(const std::string& name, const char* part) {
    return "Format " + name + " " + part;
}

}  // namespace

std::vector<SavedFormat> ReadSavedFormats(const SettingsStore& settings) {
    std::vector<SavedFormat> saved;
    for (const std::string& name : Names(settings)) {
        std::optional<std::string> format = settings.GetString(kSection, Key(name, "Form"));
        // A listed name without its Form value is passed over; a missing Header only means that
        // FormatForTable does not choose the format.
        if (format) {
            saved.push_back(
                {name, FromUtf8(settings.GetString(kSection, Key(name, "Header")).value_or("")),
                 FormatOfText(*format)});
        }
    }
    return saved;
}

void SaveFormat(SettingsStore& settings, const SavedFormat& saved) {
    std::string name;
    // The list of names is split at line feeds, so a name holding one would come back as two; line
    // breaks become blanks.
    for (char c : saved.name) {
        name += c == '\n' || c == '\r' ? ' ' : c;
    }
    std::vector<std::string> names = Names(settings);
    // A name already listed keeps its place and its values are overwritten; the order matters
    // because FormatForTable takes the first match.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
    std::string list;
    for (const std::string& each : names) {
        list += each + '\n';
    }
    settings.SetString(kSection, kNamesKey, list);
    settings.SetString(kSection, Key(name, "Form"), FormatText(saved.format));
    settings.SetString(kSection, Key(name, "Header"), ToUtf8(saved.header));
}

std::string HeaderOfTable(const DelimitedRows& table, int skipRows) {
    if (skipRows <= 0 || static_cast<std::size_t>(skipRows) > table.RowCount()) {
        return {};
    }
    // The last skipped row, counted from zero: skipRows 3 gives index 2.
    std::size_t row = static_cast<std::size_t>(skipRows) - 1;
    std::string header;
    for (std::size_t column = 0; column < table.FieldCount(row); ++column) {
        header += (column == 0 ? "" : "\t") + std::string(table.Field(row, column));
    }
    return header;
}

std::optional<SavedFormat> FormatForTable(const std::vector<SavedFormat>& saved,
                                          const DelimitedRows& table) {
    for (const SavedFormat& each : saved) {
        // Each format is tested at its own skipRows. An empty header is left out, as HeaderOfTable
        // also returns empty when there is no such row and the two would match.
        if (!each.header.empty() && HeaderOfTable(table, each.format.skipRows) == each.header) {
            return each;
        }
    }
    return std::nullopt;
}

}  // namespace ledgora
