// The ledger's captions, cell texts and column weights on the aggregation screen.
#include "aggregation/mototyo_layout.h"

#include <utility>

#include "aggregation/mototyo_syukei.h"
#include "dic/book_settings.h"
#include "dic/dic.h"
#include "store/line_record.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Goes by the dictionary's class of the item, not by item1Class, which is the class the subject
// was chosen under.
bool IsTekiyoSubject(const Dic& dic, const SyukeiQuery& query) {
    return dic.GetAtClassByCode(query.item1) == kClassTekiyo;
}

bool IsProfitOrLossSubject(const SyukeiQuery& query) {
    return !IsMototyoBalanceSubject(query);
}

// The captions of the debit and credit columns by the class the subject was chosen under.
std::pair<std::string, std::string> SideCaptions(const Dic& dic, const SyukeiQuery& query) {
    // Increases sit on the debit side for assets and expenses and on the credit side for the rest,
    // so the wording swaps columns. An unlisted class leaves both captions empty.
    switch (query.item1Class) {
        case kClassRevenue:
            return {"借方(消滅)"_j, "貸方(発生)"_j};
        case kClassExpense:
            return {"借方(発生)"_j, "貸方(消滅)"_j};
        case kClassLiability:
        case kClassCapital:
            return {"借方(減少)"_j, "貸方(増加)"_j};
        case kClassAsset:
            // Cash gets captions of its own. The test for 0 keeps a blank subject from matching
            // when GenkinCode is 0 as well.
            if (query.item1 != 0 && query.item1 == dic.GenkinCode()) {
                return {"収入"_j, "支出"_j};
            }
            return {"借方(増加)"_j, "貸方(減少)"_j};
        default:
            return {};
    }
}

std::string KamokuName(const Dic& dic, int code) {
    const std::string& name = dic.GetAtStringByCode(code);
    return name.empty() ? "空白"_j : name;
}

// Month and day share one 16-bit value; borrowing a LineRecord leaves its decoding to that type,
// and the record's other fields play no part.
std::string DateText(std::int16_t date) {
    LineRecord line;
    line.date = date;
    return std::to_string(line.Month()) + "/" + std::to_string(line.Day());
}

}  // namespace

std::string MototyoTitle(const Dic& dic, const SyukeiQuery& query) {
    return IsTekiyoSubject(dic, query) ? "摘要元帳"_j : "総勘定元帳"_j;
}

std::string MototyoSubtitle(const Dic& dic, const SyukeiQuery& query) {
    // A copy, because the second name is appended to it. An unnamed second item also drops the
    // "：".
    std::string names = dic.GetAtStringByCode(query.item1);
    const std::string& second = dic.GetAtStringByCode(query.item2);
    if (!second.empty()) {
        names += "："_j + second;
    }
    return ClassName(query.item1Class) + "（"_j + names + "）"_j;
}

// Cell 30 + n heads body column n. A subject without a carried balance has one balance column, so
// 37 takes the plain caption and 38 stays empty, in step with column 8 in MototyoCellText and
// MototyoColumnWeights.
std::string MototyoHeaderText(const Dic& dic, const SyukeiQuery& query, int cell) {
    bool balance = IsMototyoBalanceSubject(query);
    switch (cell) {
        case 30:
            return "月日"_j;
        case 31:
            return "科目"_j;
        case 32:
            return "摘要"_j;
        case 33:
            return "相手方科目"_j;
        case 34:
            return "相手方摘要"_j;
        case 35:
            return SideCaptions(dic, query).first;
        case 36:
            return SideCaptions(dic, query).second;
        case 37:
            return balance ? "当期分残高"_j : "残高"_j;
        case 38:
            return balance ? "残高"_j : std::string();
        default:
            return {};
    }
}

std::string MototyoCellText(const Dic& dic, const MototyoTable& table, const SyukeiQuery& query,
                            const MototyoRow& row, int column) {
    switch (column) {
        case 0:
            return DateText(row.date);
        case 1:
            return KamokuName(dic, row.ownAccount);
        case 2:
            return dic.GetAtStringByCode(row.ownDescription);
        case 3:
            return KamokuName(dic, row.counterAccount);
        case 4:
            return dic.GetAtStringByCode(row.counterDescription);
        case 5:
            return AmountText(row.debit);
        case 6:
            return AmountText(row.credit);
        case 7:
            // The running balance includes the amount carried in, which is taken off here. With
            // 1000 debit and 200 credit carried and a balance of 1100, this column works out 300
            // and column 8 the full 1100, before MototyoSign is applied.
            return AmountText(
                MototyoSign(query, row.balance - (table.carryDebit - table.carryCredit)));
        case 8:
            return IsMototyoBalanceSubject(query) ? AmountText(MototyoSign(query, row.balance))
                                                  : std::string();
        default:
            return {};
    }
}

std::string MototyoTotalText(const MototyoTable& table, const SyukeiQuery& query, int cell) {
    // The sums include the carried amounts too. Sums of 1500 debit and 400 credit, with 1000 and
    // 200 carried, give 500 and 200 for the period, a period balance of 300 and a full balance of
    // 1100.
    double debit = table.debitSum - table.carryDebit;
    double credit = table.creditSum - table.carryCredit;
    switch (cell) {
        case 50:
            return "計"_j;
        case 55:
            return AmountText(debit);
        case 56:
            return AmountText(credit);
        case 57:
            return AmountText(MototyoSign(query, debit - credit));
        case 58:
            return IsMototyoBalanceSubject(query)
                       ? AmountText(MototyoSign(query, table.debitSum - table.creditSum))
                       : std::string();
        default:
            return {};
    }
}

bool IsMototyoCellCentred(int column) {
    return column == 0 || column == 2 || column == 4;
}

int MototyoRowClass(const Dic& dic, const MototyoRow& row) {
    return dic.GetAtClassByCode(row.counterAccount);
}

std::array<int, 10> MototyoColumnWeights(const Dic& dic, const SyukeiQuery& query) {
    // Columns 1 and 2, the line's own account and description, start at 0 and gain weight only
    // through the form below.
    std::array<int, 10> weights{-6, 0, 0, 1, 1, 1, 1, 1, 1, -2};
    bool profitOrLoss = IsProfitOrLossSubject(query);
    if (profitOrLoss) {
        weights[8] = 0;
    }
    int form = BookSettings(dic).MototyoForm();
    // Form 0 acts as form 2 for these subjects; this must precede the tests on form that follow.
    if (form == 0 && profitOrLoss) {
        form = 2;
    }
    bool tekiyo = IsTekiyoSubject(dic, query);
    // A group's ledger can mix lines of several sub-items, so the column naming the item of the
    // subject's own kind appears: 2 for a description, 1 for an account.
    if (form >= 2 && dic.IsGroupParentByCode(query.item1)) {
        weights[tekiyo ? 2 : 1] = 1;
    }
    // Form 3 adds the own column of the other kind, so a group account shows both 1 and 2, while
    // an account that is no group shows just 2.
    if (form == 3) {
        weights[tekiyo ? 1 : 2] = 1;
    }
    return weights;
}

}  // namespace ledgora
