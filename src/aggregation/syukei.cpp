// One aggregation run of a window, from the aggregation order to the fifteen-digit check.
#include "aggregation/syukei.h"

#include <cmath>
#include <new>

#include "aggregation/mesai_syukei.h"
#include "aggregation/mototyo_syukei.h"
#include "aggregation/suii_syukei.h"
#include "aggregation/syukei_period.h"
#include "platform/fatal.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// A detail lists every item, so it clears the selection; the ledger subject is kept aside
// so that the detail's 元帳 button can return to it.
void ClearItemsForDetail(SyukeiParams& params) {
    if (params.item1 != 0) {
        params.savedItem1 = params.item1;
        params.savedItem1Class = params.item1Class;
        params.savedItem2 = params.item2;
    }
    params.item1 = params.item1Class = params.item2 = params.item2Class = 0;
    params.profitColumn = params.netWorthColumn = 0;
}

// A ledger without a subject takes the saved one; its kind follows the subject's class.
void PrepareLedger(SyukeiParams& params) {
    if (params.item1 == 0) {
        params.item1 = params.savedItem1;
        params.item1Class = params.savedItem1Class;
        params.item2 = params.savedItem2;
    }
    if (params.kind != kKindSisan) {
        params.kind = IsMototyoBalanceSubject(params) ? kKindTaisyaku : kKindSoneki;
    }
}

bool RunEngine(const Book& book, SyukeiParams& params, SyukeiResults& results, Prompter& prompter) {
    switch (params.type) {
        case kTypeSuii:
            SuiiSyukei(book, results.suii, params);
            return true;
        case kTypeMesai:
            return MesaiSyukei(book, results.mesai, params, prompter);
        case kTypeMototyo:
            PrepareLedger(params);
            return MototyoSyukei(book, results.mototyo, params, prompter);
        default:
            Fatal("Syukei:UnknownType");
    }
}

bool TooLarge(double total) {
    return std::abs(total) > kMaxSyukeiTotal;
}

bool ExceedsFifteenDigits(int type, const SyukeiResults& results) {
    if (type == kTypeSuii) {
        for (int k = 1; k <= 5; ++k) {
            if (TooLarge(results.suii.totalDebit[k]) || TooLarge(results.suii.totalCredit[k])) {
                return true;
            }
        }
        return false;
    }
    if (type == kTypeMesai) {
        return TooLarge(results.mesai.totalDebit) || TooLarge(results.mesai.totalCredit);
    }
    return TooLarge(results.mototyo.debitSum) || TooLarge(results.mototyo.creditSum);
}

}  // namespace

void SyukeiResults::Clear() {
    suii.Clear();
    mesai.Clear();
    mototyo.Clear();
}

bool Syukei(Book& book, SyukeiParams& params, SyukeiResults& results, Prompter& prompter) {
    book.SetSyukeiSequence();
    params.settlementMonth = static_cast<std::int16_t>(SettlementMonthOf(book.GetDic()));
    if (params.type == kTypeMesai) {
        ClearItemsForDetail(params);
    }
    ChooseCurrentPeriod(book, params);
    results.Clear();
    bool ran = false;
    try {
        ran = RunEngine(book, params, results, prompter);
    } catch (const std::bad_alloc&) {
        results.Clear();
        prompter.Notice("メモリが足りません。集計を中止します。"_j);
        return false;
    }
    if (!ran) {
        results.Clear();
        return false;
    }
    if (ExceedsFifteenDigits(params.type, results)) {
        results.Clear();
        prompter.Notice("仕訳帳の総合計が１５桁を超えました。集計を中止します。"_j);
        return false;
    }
    return true;
}

}  // namespace ledgora
