// Per-code values in one text setting: read, stored and forgotten with their code.
#include "dic/code_values.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "dic/dic.h"

namespace ledgora {
namespace {

// Splits a text setting into entries of code and value, edits the entries of one code and joins
// them again. A store that changes something reads and rewrites the whole setting, and nothing is
// kept between calls. Text that cannot be parsed travels along whole under code -1: "12:3" becomes
// code 12 with value "3", while "12x:3", ":3" and "12:" stay as they are.
CodeValue ParseEntry(const std::string& text) {
    std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
        return {-1, text};
    }
    int code = 0;
    const char* first = text.data();
    const char* last = text.data() + colon;
    auto [end, error] = std::from_chars(first, last, code);
    if (error != std::errc() || end != last || code < 0) {
        return {-1, text};
    }
    return {code, text.substr(colon + 1)};
}

std::string JoinEntries(const std::vector<CodeValue>& entries) {
    std::string text;
    for (const CodeValue& entry : entries) {
        if (!text.empty()) {
            text += ',';
        }
        // An unreadable entry is written as its text alone, so the -1 does not reach the setting.
        text += entry.code < 0 ? entry.value : std::to_string(entry.code) + ":" + entry.value;
    }
    return text;
}

bool HoldsCode(const std::vector<CodeValue>& entries, int code) {
    return std::any_of(entries.begin(), entries.end(),
                       [code](const CodeValue& entry) { return entry.code == code; });
}

void WriteEntries(Dic& dic, TextSetting setting, std::vector<CodeValue> entries) {
    // Readable entries by code, then the unreadable ones in the order they stood.
    auto key = [](const CodeValue& entry) {
        // Codes 40, -1 and 7 get the keys (0,40), (1,0) and (0,7) and come out as 7, 40, -1.
        // Unreadable entries share one key, so their order rests on the sort being stable.
        return entry.code < 0 ? std::pair(1, 0) : std::pair(0, entry.code);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&key](const CodeValue& a, const CodeValue& b) { return key(a) < key(b); });
    SetTextSetting(dic, setting, JoinEntries(entries));
}

std::vector<CodeValue> WithoutCode(std::vector<CodeValue> entries, int code) {
    std::erase_if(entries, [code](const CodeValue& entry) { return entry.code == code; });
    return entries;
}

}  // namespace

std::vector<CodeValue> ReadCodeValues(const Dic& dic, TextSetting setting) {
    std::string text = BookSettings(dic).Text(setting);
    std::vector<CodeValue> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        // After the last comma find gives npos, which min turns into the end of the text; start
        // then passes the size and the loop ends.
        std::size_t comma = std::min(text.find(',', start), text.size());
        // Empty pieces, as between the commas of "1:2,,3:4", are dropped and do not come back on a
        // rewrite.
        if (comma > start) {
            entries.push_back(ParseEntry(text.substr(start, comma - start)));
        }
        start = comma + 1;
    }
    return entries;
}

// The code must not be negative, since -1 would match the unreadable entries and remove them.
void StoreCodeValue(Dic& dic, TextSetting setting, int code, const std::string& value) {
    std::vector<CodeValue> entries = ReadCodeValues(dic, setting);
    // Leaves before any write, because even an unchanged list could come back sorted differently
    // from the stored text.
    if (value.empty() && !HoldsCode(entries, code)) {
        return;
    }
    entries = WithoutCode(std::move(entries), code);
    if (!value.empty()) {
        entries.push_back({code, value});
    }
    WriteEntries(dic, setting, std::move(entries));
}

void ForgetCodeValues(Dic& dic, int code) {
    for (TextSetting setting : kPerCodeTextSettings) {
        StoreCodeValue(dic, setting, code, "");
    }
}

}  // namespace ledgora
