// The settings table read and written through the dictionary's setting arrays.
#include "dic/book_settings.h"

#include "dic/dic.h"

namespace ledgora {

// Casts each named setting to the integer index the dictionary stores it under and passes the
// value through unchecked. Numeric and text settings use separate dictionary calls, and
// SetViewSetting takes its own write path beside SetSetting for the same indexes.
std::uint32_t BookSettings::Get(Setting setting) const {
    return dic_.GetSetting(static_cast<int>(setting));
}

std::string BookSettings::Text(TextSetting setting) const {
    return dic_.GetStringSetting(static_cast<int>(setting));
}

void SetSetting(Dic& dic, Setting setting, std::uint32_t value) {
    dic.SetSetting(static_cast<int>(setting), value);
}

void SetViewSetting(Dic& dic, Setting setting, std::uint32_t value) {
    dic.SetViewSetting(static_cast<int>(setting), value);
}

void SetTextSetting(Dic& dic, TextSetting setting, const std::string& text) {
    dic.SetStringSetting(static_cast<int>(setting), text);
}

}  // namespace ledgora
