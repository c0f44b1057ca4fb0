// The table of the twelve cell styles.
#include "view/cell_style.h"

#include <array>

#include "view/screen_colors.h"

namespace ledgora {
namespace {

using colors::kBlack;
using colors::kCaptionBlue;
using colors::kDarkGrey;
using colors::kLightGreen;
using colors::kLightGrey;
using colors::kRed;
using colors::kWhite;

// Short names for the table below, which is read by position: entry n is the style numbered n in
// CellStyleNumber. Reordering the entries without the enumerators would change the look and
// clickability of cells, and a new style needs both an entry and a larger array size.
constexpr CellLook kFlat = CellLook::Flat;
constexpr CellLook kRaised = CellLook::Raised;
constexpr CellLook kSunken = CellLook::Sunken;

// look, fill, text, key label, clickable, amount text
constexpr std::array<CellStyle, 12> kStyles{{
    {kFlat, kLightGrey, kBlack, false, false, false},
    {kFlat, kLightGrey, kBlack, false, true, false},
    {kRaised, kLightGrey, kBlack, true, true, false},
    {kFlat, kDarkGrey, kWhite, false, true, false},
    {kFlat, kDarkGrey, kWhite, false, true, true},
    {kRaised, kLightGrey, kRed, true, true, false},
    {kRaised, kLightGrey, kCaptionBlue, true, true, false},
    {kRaised, kLightGreen, kBlack, true, true, false},
    {kRaised, kLightGrey, kWhite, true, false, false},
    {kFlat, kLightGrey, kRed, false, true, true},
    {kSunken, kLightGrey, kCaptionBlue, true, false, false},
    {kSunken, kLightGrey, kCaptionBlue, true, true, false},
}};

}  // namespace

const CellStyle& CellStyleOf(int style) {
    // Numbers such as -1 or 12 would index outside the table. The returned reference points into
    // static storage, so callers may keep it.
    if (style < 0 || style >= static_cast<int>(kStyles.size())) {
        return kStyles[kStylePlain];
    }
    return kStyles[style];
}

}  // namespace ledgora
