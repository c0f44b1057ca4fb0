// The dictionary's accounts and descriptions by name, for reading names from outside files.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ledgora {

class Dic;

// Longest description name an import registers, in bytes (16 full-width characters).
constexpr std::size_t kImportTekiyoBytes = 32;

class ImportNames {
public:
    explicit ImportNames(const Dic& dic);
    // The lowest code of an account (class 1..5, not a group) or description of that name,
    // blanks trimmed; 0 when there is none.
    int Kamoku(std::string_view name) const;
    int Tekiyo(std::string_view name) const;
    // True when a description group already has the name, so no description can get it.
    bool IsTekiyoGroupName(std::string_view name) const;
    // True when an account group has the name, so no account can get it.
    bool IsKamokuGroupName(std::string_view name) const;
    // As the entry screen finds an item by what was typed: a name, or an associative code.
    int KamokuByNameOrRenso(const Dic& dic, std::string_view text) const;
    int TekiyoByNameOrRenso(const Dic& dic, std::string_view text) const;

private:
    std::unordered_map<std::string, int> kamoku_;
    std::unordered_map<std::string, int> tekiyo_;
    std::unordered_map<std::string, int> tekiyoGroups_;
    std::unordered_map<std::string, int> kamokuGroups_;
};

// The name a description made from a statement text gets: blanks trimmed, cut to the limit at
// a character's end; empty when the text holds a character code page 932 cannot.
std::string TekiyoNameOfText(std::string_view text);

}  // namespace ledgora
