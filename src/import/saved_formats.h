// Statement formats the user saved by name, kept in the per-user settings, and the one a
// file's header chooses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/statement_format.h"

namespace ledgora {

class DelimitedRows;
class SettingsStore;

struct SavedFormat {
    std::string name;    // UTF-8, as the user typed it
    std::string header;  // code page 932: the header row's fields joined by tabs
    StatementFormat format;
    bool operator==(const SavedFormat&) const = default;
};

std::vector<SavedFormat> ReadSavedFormats(const SettingsStore& settings);
// Adds the format, or replaces the one of the same name.
void SaveFormat(SettingsStore& settings, const SavedFormat& saved);

// The header of a table read under a format: the row just before its first transaction,
// empty when it skips no row.
std::string HeaderOfTable(const DelimitedRows& table, int skipRows);

// The saved format whose header the table has at the row before the format's first
// transaction.
std::optional<SavedFormat> FormatForTable(const std::vector<SavedFormat>& saved,
                                          const DelimitedRows& table);

}  // namespace ledgora
