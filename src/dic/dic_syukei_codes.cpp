// The well-known codes the entry screen uses as defaults, refreshed with the aggregation order.
#include "dic/dic.h"

#include "text/cp932.h"

namespace ledgora {

void Dic::FindSyukeiCodes() {
    struct Target {
        const std::string& name;
        int signedClass;  // negative: a group parent
        int& cache;
    } targets[] = {
        {"現金"_j, kClassAsset, genkinCode_},
        {"売上"_j, kClassRevenue, uriageCode_},
        {"仕入"_j, kClassExpense, siireCode_},
        {"租税公課"_j, kClassExpense, sozeiKoukaCode_},
        {"【仕訳辞書】"_j, -kClassAsset, siwakeDicCode_},
    };
    for (Target& target : targets) {
        target.cache = 0;
    }
    for (int code = 1; code <= GetUpperBound(); ++code) {
        for (Target& target : targets) {
            if (target.cache == 0 && classes_[code] == target.signedClass &&
                names_[code] == target.name) {
                target.cache = code;
            }
        }
    }
}

}  // namespace ledgora
