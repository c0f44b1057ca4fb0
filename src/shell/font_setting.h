// The per-user screen and print font records and how they are kept in the settings store.
#pragma once

#include <string>

namespace ledgora {

class SettingsStore;

struct FontSetting {
    int height = 0;  // 0: no font chosen, the user of the record takes its default font
    int weight = 0;
    int italic = 0;
    int underline = 0;
    int pitchAndFamily = 0;
    int charSet = 1;
    std::string faceName;  // code page 932, at most kMaxFaceName bytes
    bool operator==(const FontSetting&) const = default;

    static constexpr std::size_t kMaxFaceName = 31;
};

// Section names of the two records.
inline constexpr const char* kScreenFontSection = "Font";
inline constexpr const char* kPrintFontSection = "PrintFont";

// Reads a record; with height 0 only "Height" is read, and values that are missing or
// unreadable take their defaults (face name "System").
FontSetting ReadFontSetting(const SettingsStore& store, const std::string& section);

// Writes a record; with height 0 only "Height" is written.
void WriteFontSetting(SettingsStore& store, const std::string& section, const FontSetting& font);

}  // namespace ledgora
