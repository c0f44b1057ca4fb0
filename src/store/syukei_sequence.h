// The aggregation order number of every dictionary code, derived from the dictionary tree.
#pragma once

#include <cstdint>
#include <vector>

namespace ledgora {

class Dic;

class SyukeiSequence {
public:
    // Numbers the account list, the description list and the built-ins; a broken tree is a
    // fatal diagnostic.
    void Build(const Dic& dic);

    // The number of a code; 0 for codes without a number.
    int At(int code) const {
        return code >= 0 && code < static_cast<int>(numbers_.size()) ? numbers_[code] : 0;
    }
    int Size() const { return static_cast<int>(numbers_.size()); }

private:
    std::vector<std::uint16_t> numbers_;
};

}  // namespace ledgora
