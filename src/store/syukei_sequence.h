// The aggregation order number of every dictionary code, derived from the dictionary tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ledgora {

class Dic;

class SyukeiSequence {
public:
    // Numbers the account list, the description list and the built-ins; a broken tree is a
    // fatal diagnostic.
    void Build(const Dic& dic);
    // The same numbering, giving the diagnostic's messages (its tag first) instead of ending
    // the process; nothing when the tree is sound.
    std::optional<std::vector<std::string>> TryBuild(const Dic& dic);

    // The number of a code; 0 for codes without a number.
    int At(int code) const {
        return code >= 0 && code < static_cast<int>(numbers_.size()) ? numbers_[code] : 0;
    }
    int Size() const { return static_cast<int>(numbers_.size()); }

private:
    void Number(const Dic& dic);

    std::vector<std::uint16_t> numbers_;
};

}  // namespace ledgora
