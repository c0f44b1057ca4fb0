// Values kept per dictionary code in one text setting, as "code:value" entries joined by ",".
#pragma once

#include <string>
#include <vector>

#include "dic/book_settings.h"

namespace ledgora {

class Dic;

// One entry of a per-code text setting. An entry that does not read as "code:value" keeps its
// whole text in `value` with code −1, so a caller can note it and a rewrite keeps it.
struct CodeValue {
    int code = -1;
    std::string value;
    bool operator==(const CodeValue&) const = default;
};

// The per-code text settings that follow their codes: a deleted or newly registered item
// has no entry in any of them.
inline constexpr TextSetting kPerCodeTextSettings[] = {TextSetting::ZeiKubun};

// The entries in the order the setting holds them; none for an absent or empty setting.
std::vector<CodeValue> ReadCodeValues(const Dic& dic, TextSetting setting);

// Gives the code the value, or removes its entries for an empty value. Entries are written in
// ascending code order, the unreadable ones after them; a setting without entries becomes empty.
void StoreCodeValue(Dic& dic, TextSetting setting, int code, const std::string& value);

// Removes the code's entries from every per-code setting; a setting that holds none of them
// is not touched, so a file without them saves byte for byte.
void ForgetCodeValues(Dic& dic, int code);

}  // namespace ledgora
