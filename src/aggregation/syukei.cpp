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
void ClearItemsForDetail(SyukeiQuery& query) {
    // With no subject chosen, the values saved earlier stay, so running a detail twice in a row
    // does not wipe the subject that the ledger returns to.
    if (query.item1 != 0) {
        query.savedItem1 = query.item1;
        query.savedItem1Class = query.item1Class;
        query.savedItem2 = query.item2;
    }
    query.item1 = query.item1Class = query.item2 = query.item2Class = 0;
    query.profitColumn = query.netWorthColumn = 0;
}

// A ledger without a subject takes the saved one; its kind follows the subject's class.
void PrepareLedger(SyukeiQuery& query) {
    // A subject the query already carries wins over the saved one.
    if (query.item1 == 0) {
        query.item1 = query.savedItem1;
        query.item1Class = query.savedItem1Class;
        query.item2 = query.savedItem2;
    }
    // This must follow the restore above, because the kind is judged from the query with its
    // subject in place. A trial balance keeps its kind whatever the subject is.
    if (query.kind != kKindSisan) {
        query.kind = IsMototyoBalanceSubject(query) ? kKindTaisyaku : kKindSoneki;
    }
}

// Each engine fills its own table in results. The trend engine reports no outcome and counts as
// completed, while the detail and ledger engines pass on their own true or false. An unknown type
// goes to Fatal instead of returning false, which the caller would take for a stopped run.
bool RunEngine(const Book& book, SyukeiQuery& query, SyukeiResults& results, Prompter& prompter) {
    switch (query.type) {
        case kTypeSuii:
            SuiiSyukei(book, results.suii, query);
            return true;
        case kTypeMesai:
            return MesaiSyukei(book, results.mesai, query, prompter);
        case kTypeMototyo:
            PrepareLedger(query);
            return MototyoSyukei(book, results.mototyo, query, prompter);
        default:
            Fatal("Syukei:UnknownType");
    }
}

bool TooLarge(double total) {
    // The limit itself still passes: 999,999,999,999,999 is accepted and 1,000,000,000,000,000 is
    // refused, on either sign. A double holds whole numbers of this size exactly, so the
    // comparison is not blurred by rounding.
    return std::abs(total) > kMaxSyukeiTotal;
}

bool ExceedsFifteenDigits(int type, const SyukeiResults& results) {
    if (type == kTypeSuii) {
        // The trend totals are indexed by account class 1 to 5, so slot 0 is not looked at.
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

bool Syukei(Book& book, SyukeiQuery& query, SyukeiResults& results, Prompter& prompter) {
    book.SetSyukeiSequence();
    query.settlementMonth = static_cast<std::int16_t>(SettlementMonthOf(book.GetDic()));
    if (query.type == kTypeMesai) {
        // Done before the period choice and the engine, so that both work on a query without a
        // selection.
        ClearItemsForDetail(query);
    }
    ChooseCurrentPeriod(book, query);
    results.Clear();
    bool ran = false;
    try {
        ran = RunEngine(book, query, results, prompter);
    } catch (const std::bad_alloc&) {
        // The engine may have run out of memory halfway, so the partly filled table is dropped
        // before the message.
        results.Clear();
        prompter.Notice("メモリが足りません。集計を中止します。"_j);
        return false;
    }
    if (!ran) {
        results.Clear();
        return false;
    }
    // The totals exist only after the engine has finished, so a run that is too large is computed
    // in full and then discarded.
    if (ExceedsFifteenDigits(query.type, results)) {
        results.Clear();
        prompter.Notice("仕訳帳の総合計が１５桁を超えました。集計を中止します。"_j);
        return false;
    }
    return true;
}

}  // namespace ledgora
