// Class colours of dictionary items.
#include "entry/screen_colors.h"

#include "dic/dic.h"

namespace ledgora::colors {

// Gives the five account classes their fixed colours, from green for assets to brown for expenses;
// any other value falls back to black instead of failing.
Rgb ClassColor(int dicClass) {
    switch (dicClass) {
        case kClassAsset:
            return {0, 128, 0};
        case kClassLiability:
            return {0, 0, 191};
        case kClassCapital:
            return {0, 84, 84};
        case kClassRevenue:
            return {255, 0, 0};
        case kClassExpense:
            return {128, 64, 0};
        default:
            return kBlack;
    }
}

}  // namespace ledgora::colors
