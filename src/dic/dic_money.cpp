// Money classification of asset accounts for the cash-book rules: cash, deposits, goods.
#include "dic/dic.h"

#include "text/byte_rules.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// One bit per test, so MoneyKinds keeps the three answers for a code in one byte and each public
// test masks out its own; 0 means none applies.
enum MoneyKind : std::uint8_t {
    kGoodsAsset = 1,
    kDepositAccount = 2,
    kCashAccount = 4,
};

// Goods are assets where neither the item's own name nor its group's looks like money. Parent 0
// means no group, so the name of code 0 is not consulted.
bool IsGoodsAssetOf(const Dic& dic, int code) {
    if (dic.GetAtClassByCode(code) != kClassAsset || IsMoneyLikeName(dic.GetAtStringByCode(code))) {
        return false;
    }
    int parent = dic.GetAtGroupParentByCode(code);
    return parent == 0 || !IsMoneyLikeName(dic.GetAtStringByCode(parent));
}

// The item's own name decides first: 現金 is not a deposit even inside a group with the deposit
// suffix. Otherwise the suffix on either the item or its direct parent is enough; groups further
// up are not looked at.
bool IsDepositAccountOf(const Dic& dic, int code) {
    const std::string& name = dic.GetAtStringByCode(code);
    if (dic.GetAtClassByCode(code) != kClassAsset || name == "現金"_j) {
        return false;
    }
    int parent = dic.GetAtGroupParentByCode(code);
    return HasDepositSuffix(name) ||
           (parent != 0 && HasDepositSuffix(dic.GetAtStringByCode(parent)));
}

// The counterpart of the deposit test: an item with the deposit suffix is not cash even under a
// parent named 現金, while an asset without the suffix under that parent is.
bool IsCashAccountOf(const Dic& dic, int code) {
    const std::string& name = dic.GetAtStringByCode(code);
    if (dic.GetAtClassByCode(code) != kClassAsset || HasDepositSuffix(name)) {
        return false;
    }
    int parent = dic.GetAtGroupParentByCode(code);
    return name == "現金"_j || (parent != 0 && dic.GetAtStringByCode(parent) == "現金"_j);
}

}  // namespace

// The cash-book side of every line asks these tests, so they are answered from one table made
// when the dictionary last changed rather than from the names each time.
const std::vector<std::uint8_t>& Dic::MoneyKinds() const {
    // Every write gives the dictionary a new revision, so an equal stamp means the names, classes
    // and parents behind the table are unchanged. A copied dictionary carries both table and stamp
    // and can go on using them.
    if (moneyKindsRevision_ == revision_ && moneyKinds_.size() == names_.size()) {
        return moneyKinds_;
    }
    moneyKinds_.assign(names_.size(), 0);
    for (int code = 0; code <= GetUpperBound(); ++code) {
        // Calls the name-based helpers rather than the public tests, which would come back into
        // MoneyKinds before the stamp is stored and recurse without end.
        moneyKinds_[code] =
            static_cast<std::uint8_t>((IsGoodsAssetOf(*this, code) ? kGoodsAsset : 0) |
                                      (IsDepositAccountOf(*this, code) ? kDepositAccount : 0) |
                                      (IsCashAccountOf(*this, code) ? kCashAccount : 0));
    }
    moneyKindsRevision_ = revision_;
    return moneyKinds_;
}

bool Dic::IsGoodsAsset(int code) const {
    // Has to precede the lookup, because indexing the vector checks no bounds.
    RequireCode(code, "Dic:GetAtClassByCode:Code > UB");
    return (MoneyKinds()[code] & kGoodsAsset) != 0;
}

bool Dic::IsDepositAccount(int code) const {
    RequireCode(code, "Dic:GetAtStringByCode:Code > UB");
    return (MoneyKinds()[code] & kDepositAccount) != 0;
}

bool Dic::IsCashAccount(int code) const {
    RequireCode(code, "Dic:GetAtStringByCode:Code > UB");
    return (MoneyKinds()[code] & kCashAccount) != 0;
}

}  // namespace ledgora
