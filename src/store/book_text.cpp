// The texts and colours of a line's fields, and the account side of the cash-book form.
#include "store/book.h"

#include <cmath>
#include <cstdio>

#include "dic/class_color.h"
#include "text/amount_text.h"

namespace ledgora {
namespace {

constexpr Rgb kGrey{128, 128, 128};

bool IsProfitOrLoss(const Dic& dic, int code) {
    int dicClass = dic.GetAtClassByCode(code);
    return dicClass == kClassExpense || dicClass == kClassRevenue;
}

bool IsLiabilityOrCapital(const Dic& dic, int code) {
    int dicClass = dic.GetAtClassByCode(code);
    return dicClass == kClassLiability || dicClass == kClassCapital;
}

bool IsGoodsAsset(const Dic& dic, int code) {
    return dic.IsGoodsAsset(code);
}

bool IsDepositAccount(const Dic& dic, int code) {
    return dic.IsDepositAccount(code);
}

}  // namespace

std::string Book::GetDateText(int year, int month, int line) const {
    const LineRecord& record = LineAt(year, month, line);
    return std::to_string(record.Month()) + "/" + std::to_string(record.Day());
}

std::string Book::GetAmountText(int year, int month, int line) const {
    return AmountText(LineAt(year, month, line).amount);
}

const std::string& Book::GetStringAt(int year, int month, int line, int column) const {
    return dic_.GetAtStringByCode(GetAt(year, month, line, column));
}

const std::string& Book::GetClassStringAt(int year, int month, int line, int column) const {
    return ClassName(dic_.GetAtClassByCode(GetAt(year, month, line, column)));
}

Rgb Book::GetColorAt(int year, int month, int line, int column) const {
    const LineRecord& record = LineAt(year, month, line);
    int kamoku = 0;
    if (column == kColDebitKamoku || column == kColDebitTekiyo) {
        kamoku = record.debitKamoku;
    } else if (column == kColCreditKamoku || column == kColCreditTekiyo) {
        kamoku = record.creditKamoku;
    }
    return kamoku == 0 ? kGrey : ClassColor(dic_.GetAtClassByCode(kamoku), kGrey);
}

int Book::GetKamokuSide(int debitKamoku, int creditKamoku) const {
    if (creditKamoku == 0) {
        return 0;
    }
    if (debitKamoku == 0) {
        return 1;
    }
    // The first test that holds for the debit account makes it the account (0), for the
    // credit account the credit side (1).
    using SideTest = bool (*)(const Dic&, int);
    static constexpr SideTest kTests[] = {IsProfitOrLoss, IsLiabilityOrCapital, IsGoodsAsset,
                                          IsDepositAccount};
    for (SideTest test : kTests) {
        if (test(dic_, debitKamoku)) {
            return 0;
        }
        if (test(dic_, creditKamoku)) {
            return 1;
        }
    }
    // Cash is the money side, so cash on the credit side leaves the debit as the account.
    if (dic_.IsCashAccount(creditKamoku)) {
        return 0;
    }
    return dic_.IsCashAccount(debitKamoku) ? 1 : 0;
}

int Book::GetKamokuSideAt(int year, int month, int line) const {
    const LineRecord& record = LineAt(year, month, line);
    return GetKamokuSide(record.debitKamoku, record.creditKamoku);
}

}  // namespace ledgora
