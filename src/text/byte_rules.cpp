// Money-like name test: compared as bytes, the last character meaning the last two bytes.
#include "text/byte_rules.h"

#include <initializer_list>
#include <string>

#include "text/cp932.h"

namespace ledgora {
namespace {

// Tests names by their first or last bytes, without regard to where characters begin;
// IsMoneyLikeName runs its suffix lists through EndsWithAny and EndsWithBytes, then tries two
// prefixes.
bool EndsWithAny(std::string_view text, std::initializer_list<const std::string*> suffixes) {
    for (const std::string* suffix : suffixes) {
        if (EndsWithBytes(text, *suffix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool EndsWithBytes(std::string_view text, std::string_view suffix) {
    // The length test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool StartsWithBytes(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool IsMoneyLikeName(std::string_view name) {
    // For example, 交通費 matches through 費 and 店主貸 through its prefix; an empty name matches
    // nothing.
    return EndsWithAny(name, {&"金"_j, &"料"_j, &"賃"_j, &"代"_j, &"費"_j}) ||
           EndsWithAny(name, {&"手形"_j, &"為替"_j, &"信託"_j, &"費用"_j, &"利息"_j, &"予算"_j,
                              &"勘定"_j}) ||
           EndsWithAny(name, {&"小切手"_j, &"為替券"_j}) || StartsWithBytes(name, "店主"_j) ||
           StartsWithBytes(name, "事業主"_j);
}

bool HasDepositSuffix(std::string_view name) {
    return EndsWithBytes(name, "預金"_j) || EndsWithBytes(name, "貯金"_j);
}

}  // namespace ledgora
