// Money classification of asset accounts for the cash-book rules: cash, deposits, goods.
#include "dic/dic.h"

#include "text/byte_rules.h"
#include "text/cp932.h"

namespace ledgora {

// An asset counts as goods when neither its own name nor its group's name is money-like. The class
// is read as an absolute value, so group parents are judged too.
bool Dic::IsGoodsAsset(int code) const {
    if (GetAtClassByCode(code) != kClassAsset || IsMoneyLikeName(GetAtStringByCode(code))) {
        return false;
    }
    int parent = GetAtGroupParentByCode(code);
    // Parent 0 means no group.
    return parent == 0 || !IsMoneyLikeName(GetAtStringByCode(parent));
}

bool Dic::IsDepositAccount(int code) const {
    const std::string& name = GetAtStringByCode(code);
    // The exact cash name is ruled out first, so such an account is no deposit even inside a
    // deposit group.
    if (GetAtClassByCode(code) != kClassAsset || name == "現金"_j) {
        return false;
    }
    int parent = GetAtGroupParentByCode(code);
    return HasDepositSuffix(name) || (parent != 0 && HasDepositSuffix(GetAtStringByCode(parent)));
}

bool Dic::IsCashAccount(int code) const {
    const std::string& name = GetAtStringByCode(code);
    // An account's own deposit suffix outweighs its group: inside the cash group it is still not
    // cash.
    if (GetAtClassByCode(code) != kClassAsset || HasDepositSuffix(name)) {
        return false;
    }
    int parent = GetAtGroupParentByCode(code);
    return name == "現金"_j || (parent != 0 && GetAtStringByCode(parent) == "現金"_j);
}

}  // namespace ledgora
