// The two-character markers ",1" … ",9" of a template text and the fields between them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ledgora {

// Positions of the first occurrence of each marker; field k (1..9) is the text that marker k
// closes, from the end of marker k − 1 (or the start of the text) up to marker k.
class SiwakeMarkers {
public:
    static constexpr std::ptrdiff_t kNone = -1;

    explicit SiwakeMarkers(std::string_view text);

    // Position of marker k (1..9), kNone when the text lacks it.
    std::ptrdiff_t At(int k) const { return positions_[k - 1]; }
    bool Has(int k) const { return At(k) != kNone; }
    // The text of field k; empty when a bounding marker is missing or the markers are out of order.
    std::string_view Field(int k) const;

private:
    std::string_view text_;
    std::array<std::ptrdiff_t, 9> positions_{};
};

}  // namespace ledgora
