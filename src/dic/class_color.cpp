// Class colours: assets green, liabilities blue, capital teal, revenue red, expenses brown.
#include "dic/class_color.h"

#include "dic/dic.h"

namespace ledgora {

Rgb ClassColor(int dicClass, Rgb otherwise) {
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
            return otherwise;
    }
}

}  // namespace ledgora
