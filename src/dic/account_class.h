// What an attribute class means for the books: account or description, statement side, and
// on which side its balance grows.
#pragma once

#include "dic/dic.h"

namespace ledgora {

// 資産, 負債, 資本, 収益 or 費用.
constexpr bool IsAccountClass(int dicClass) {
    return dicClass >= kClassAsset && dicClass <= kClassExpense;
}

// An account class or 摘要.
constexpr bool IsItemClass(int dicClass) {
    return dicClass >= kClassAsset && dicClass <= kClassTekiyo;
}

// The balance sheet's classes: 資産, 負債, 資本.
constexpr bool IsBalanceSheetClass(int dicClass) {
    return dicClass >= kClassAsset && dicClass <= kClassCapital;
}

// The profit and loss statement's classes: 収益, 費用.
constexpr bool IsProfitLossClass(int dicClass) {
    return dicClass == kClassRevenue || dicClass == kClassExpense;
}

// Assets and expenses grow on the debit side; the other accounts on the credit side.
constexpr bool IsDebitBalanceClass(int dicClass) {
    return dicClass == kClassAsset || dicClass == kClassExpense;
}

}  // namespace ledgora
