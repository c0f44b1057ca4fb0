// A new window starts from the book's spare parameters, copied from this window and changed.
#include "entry/kinyu_new_window.h"

#include "aggregation/siwaketyo_check.h"
#include "aggregation/syukei_opening.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The account columns of the two sides of a line.
int SideKamokuColumn(int bookColumn) {
    // The test relies on column order: columns up to kColDebitTekiyo count as the debit side and
    // every later one as the credit side. Callers should therefore pass only an account or
    // description column.
    return bookColumn <= kColDebitTekiyo ? kColDebitKamoku : kColCreditKamoku;
}

// Overwrites the book's spare parameters with this window's and returns a reference to them, so
// callers can go on changing them in place before the new window opens. Only the screen, year and
// month are replaced here.
SyukeiParams& SpareCopy(CLedgoraView& view) {
    SyukeiParams& spare = view.GetBook().GetSpareParams();
    spare = view.Params();
    spare.window.screenMode = kScreenSyukei;
    spare.query.currentYear = static_cast<std::int16_t>(view.State().year);
    spare.query.currentMonth = static_cast<std::int16_t>(view.State().month);
    return spare;
}

}  // namespace

std::optional<MototyoSubject> CursorMototyoSubject(CLedgoraView& view) {
    const ViewState& state = view.State();
    ColumnKind kind = view.CursorKind();
    if ((kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) ||
        state.cursorRow >= view.LineCount()) {
        return std::nullopt;
    }
    int column = view.ScreenToBookCol(state.cursorRow, state.cursorColumn);
    if (column == kNoColumn) {
        return std::nullopt;
    }
    Book& book = view.GetBook();
    MototyoSubject subject;
    subject.item = book.GetAt(state.year, state.month, state.cursorRow, column);
    subject.kamoku = book.GetAt(state.year, state.month, state.cursorRow, SideKamokuColumn(column));
    // A description without an account on its side names no ledger, and neither does an empty
    // cell. On an account cell both reads hit the same column, so item and kamoku come out equal.
    if (subject.item == 0 || subject.kamoku == 0) {
        return std::nullopt;
    }
    return subject;
}

void OpenSyukeiWindow(CLedgoraView& view) {
    if (!CheckSiwaketyo(view.GetBook(), view.Services().prompter)) {
        return;
    }
    SetOpeningSyukeiParams(SpareCopy(view));
    view.Services().host.OpenWindowOnDocument();
}

void OpenMototyoWindow(CLedgoraView& view, bool quiet) {
    // The quiet exit comes before the check, so a double-click on a cell without a subject does
    // not start the check of the books.
    if (quiet && !CursorMototyoSubject(view)) {
        return;
    }
    if (!CheckSiwaketyo(view.GetBook(), view.Services().prompter)) {
        return;
    }
    std::optional<MototyoSubject> subject = CursorMototyoSubject(view);
    if (!subject) {
        view.Services().prompter.Notice(
            "この項目の元帳はありません。\n\n解説：\n記入した科目または摘要にカーソルを合わせてやりなおしてください。"_j);
        return;
    }
    int kamokuClass = view.GetBook().GetDic().GetAtClassByCode(subject->kamoku);
    SyukeiParams& spare = SpareCopy(view);
    spare.query.type = kTypeMototyo;
    spare.query.item1 = static_cast<std::int16_t>(subject->item);
    spare.query.item1Class = static_cast<std::int16_t>(kamokuClass);
    // An account cell holding 12 gives item1 12 and item2 0, the ledger of the whole account. A
    // description 340 under account 12 gives item1 340 and item2 12. In both cases item1Class is
    // the class of the account, not of the description.
    spare.query.item2 =
        static_cast<std::int16_t>(subject->kamoku == subject->item ? 0 : subject->kamoku);
    bool soneki = kamokuClass == kClassRevenue || kamokuClass == kClassExpense;
    spare.query.kind = soneki ? kKindSoneki : kKindTaisyaku;
    spare.query.granularity = kGranularityMonth;
    view.Services().host.OpenWindowOnDocument();
}

}  // namespace ledgora
