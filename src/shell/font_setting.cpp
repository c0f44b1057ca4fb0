// Reading and writing the font records of the settings store.
#include "shell/font_setting.h"

#include <charconv>

#include "platform/settings_store.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Far beyond any font a screen or a printer uses, and small enough to scale without overflow.
constexpr int kMaxFontHeight = 10000;

// A value outside lowest..highest is a damaged or hostile settings file: the fallback is used.
int ReadInt(const SettingsStore& store, const std::string& section, const char* key, int fallback,
            int lowest, int highest) {
    std::optional<std::string> text = store.GetString(section, key);
    if (!text) {
        return fallback;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, error] = std::from_chars(text->data(), end, value);
    bool fits = error == std::errc() && ptr == end && value >= lowest && value <= highest;
    return fits ? value : fallback;
}

// The face name cut to the record's size without splitting a two-byte character.
std::string FitFaceName(const std::string& cp932) {
    std::size_t size = 0;
    while (size < cp932.size()) {
        // Steps by whole characters, so a two-byte character that would pass the limit by one byte
        // is dropped entirely.
        std::size_t next = size + (IsLeadByte(static_cast<unsigned char>(cp932[size])) ? 2 : 1);
        if (next > FontSetting::kMaxFaceName) {
            break;
        }
        size = next;
    }
    return cp932.substr(0, size);
}

}  // namespace

FontSetting ReadFontSetting(const SettingsStore& store, const std::string& section) {
    FontSetting font;
    font.height = ReadInt(store, section, "Height", 0, -kMaxFontHeight, kMaxFontHeight);
    if (font.height == 0) {
        return font;
    }
    font.weight = ReadInt(store, section, "Weight", 0, 0, 1000);
    font.italic = ReadInt(store, section, "Italic", 0, 0, 1);
    font.underline = ReadInt(store, section, "Underline", 0, 0, 1);
    font.pitchAndFamily = ReadInt(store, section, "PitchAndFamily", 0, 0, 255);
    font.charSet = ReadInt(store, section, "CharSet", 1, 0, 255);
    std::optional<std::string> face = store.GetString(section, "FaceName");
    font.faceName = FitFaceName(face ? FromUtf8(*face) : "System");
    return font;
}

void WriteFontSetting(SettingsStore& store, const std::string& section, const FontSetting& font) {
    store.SetString(section, "Height", std::to_string(font.height));
    // Values written earlier for the section stay in the store, but reading stops at the zero
    // height and ignores them.
    if (font.height == 0) {
        return;
    }
    store.SetString(section, "Weight", std::to_string(font.weight));
    store.SetString(section, "Italic", std::to_string(font.italic));
    store.SetString(section, "Underline", std::to_string(font.underline));
    store.SetString(section, "PitchAndFamily", std::to_string(font.pitchAndFamily));
    store.SetString(section, "CharSet", std::to_string(font.charSet));
    store.SetString(section, "FaceName", ToUtf8(FitFaceName(font.faceName)));
}

}  // namespace ledgora
