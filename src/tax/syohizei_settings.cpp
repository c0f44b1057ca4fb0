// The consumption tax settings kept as "key:value" entries in one text setting.
#include "tax/syohizei_settings.h"

#include <algorithm>

#include "dic/book_settings.h"
#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Loads and saves the tax settings as one comma-separated text such as
// "method:simplified,type:3,exempt:0". Reading starts from the defaults and lets each valid entry
// overwrite its field, so a missing entry keeps the default and a later duplicate wins. The
// position of a token here is its KazeiHosiki value, so reordering either one would change what
// saved texts mean.
const char* const kHosikiTokens[] = {"general", "simplified", "special"};

bool ReadHosiki(const std::string& value, SyohizeiSettings& settings) {
    for (int index = 0; index < 3; ++index) {
        if (value == kHosikiTokens[index]) {
            settings.hosiki = static_cast<KazeiHosiki>(index);
            return true;
        }
    }
    return false;
}

bool ReadEntry(const std::string& entry, SyohizeiSettings& settings) {
    // Splits at the first colon; any further colon stays in the value and makes it fail the exact
    // matches below.
    std::size_t colon = entry.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    std::string key = entry.substr(0, colon);
    std::string value = entry.substr(colon + 1);
    if (key == "method") {
        return ReadHosiki(value, settings);
    }
    // Accepts exactly one digit, so "0" and "10" are refused and the type stays within 1 to 6.
    if (key == "type" && value.size() == 1 && value[0] >= '1' && value[0] <= '6') {
        settings.jigyoKubun = value[0] - '0';
        return true;
    }
    if (key == "exempt" && (value == "0" || value == "1")) {
        settings.menzei = value == "1";
        return true;
    }
    return false;
}

}  // namespace

SyohizeiSettings ReadSyohizeiSettings(const Dic& dic, std::vector<std::string>* ignored) {
    SyohizeiSettings settings;
    std::string text = BookSettings(dic).Text(TextSetting::SyohizeiSettings);
    std::size_t start = 0;
    while (start < text.size()) {
        // Without another comma, find returns npos and min turns it into the text's length. For
        // "type:3" comma is 6 and start becomes 7, which ends the loop.
        std::size_t comma = std::min(text.find(',', start), text.size());
        std::string entry = text.substr(start, comma - start);
        // ReadEntry has to be evaluated before the null test, otherwise callers that pass no list
        // would get only defaults.
        if (!entry.empty() && !ReadEntry(entry, settings) && ignored != nullptr) {
            ignored->push_back(entry);
        }
        start = comma + 1;
    }
    return settings;
}

void StoreSyohizeiSettings(Dic& dic, const SyohizeiSettings& settings) {
    // Defaults are not written while nothing is stored, but once a text exists they must be, or
    // the old values would remain.
    if (BookSettings(dic).Text(TextSetting::SyohizeiSettings).empty() &&
        settings == SyohizeiSettings{}) {
        return;
    }
    SetTextSetting(dic, TextSetting::SyohizeiSettings,
                   std::string("method:") + kHosikiTokens[static_cast<int>(settings.hosiki)] +
                       ",type:" + std::to_string(settings.jigyoKubun) +
                       ",exempt:" + (settings.menzei ? "1" : "0"));
}

const std::string& KazeiHosikiName(KazeiHosiki hosiki) {
    switch (hosiki) {
        case KazeiHosiki::Kani:
            return "簡易課税"_j;
        case KazeiHosiki::NiwariTokurei:
            return "2割特例"_j;
        case KazeiHosiki::Gensoku:
            break;
    }
    return "原則課税"_j;
}

const std::string& JigyoKubunName(int jigyoKubun) {
    // Keeps the addresses of the strings, so no name is copied. An out-of-range type gets the
    // first name, just as MinasiSiireRitu falls back to the first rate.
    static const std::string* const kNames[] = {&"第一種"_j, &"第二種"_j, &"第三種"_j,
                                                &"第四種"_j, &"第五種"_j, &"第六種"_j};
    if (jigyoKubun < kJigyoKubunMin || jigyoKubun > kJigyoKubunMax) {
        return *kNames[0];
    }
    return *kNames[jigyoKubun - 1];
}

}  // namespace ledgora
