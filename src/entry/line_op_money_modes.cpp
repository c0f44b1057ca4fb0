// The modes act in the cash-book form only; at most one of them is on.
#include "entry/line_op_money_modes.h"

#include <cstdint>

#include "dic/book_settings.h"
#include "entry/input_dispatch.h"
#include "entry/item_write.h"
#include "entry/kinyu_money_side.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Switches the two automatic money-side modes of the cash book. Each toggle changes the flags in
// the window parameters, stores both in the book's dictionary and, when its mode has just gone on,
// may fill the cursor cell. The flags have to be set before the filling, because the code to write
// is chosen from them.
void StoreModes(CLedgoraView& view) {
    const SyukeiWindowState& window = view.Params().window;
    Dic& dic = view.GetBook().GetDic();
    SetViewSetting(dic, Setting::GenkinSyusi, static_cast<std::uint32_t>(window.GenkinSyusi));
    SetViewSetting(dic, Setting::SyusiFukusya, static_cast<std::uint32_t>(window.SyusiFukusya));
}

// True when exactly one account is set: debit 12 with credit 0 qualifies, while a complete or an
// empty line does not.
bool HasOneSide(CLedgoraView& view) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    bool debit = book.GetAt(state.year, state.month, state.cursorRow, kColDebitKamoku) != 0;
    bool credit = book.GetAt(state.year, state.month, state.cursorRow, kColCreditKamoku) != 0;
    return debit != credit;
}

// The mode just switched on gives the cursor's "収支科目" its money side at once.
void FillCursorMoneySide(InputDispatch& input) {
    CLedgoraView& view = input.View();
    // Elsewhere the mode is switched on without touching the line, and an already complete line is
    // not overwritten.
    if (view.State().cursorColumn != kScreenMoneySide || !HasOneSide(view)) {
        return;
    }
    view.State().inputBuffer.clear();
    if (WriteItem(view, MoneySideCode(view))) {
        input.KinyuMove(kVkRight);
    }
}

}  // namespace

void ToggleGenkinSyusi(InputDispatch& input) {
    CLedgoraView& view = input.View();
    Prompter& prompter = view.Services().prompter;
    if (!view.IsSuitotyoForm()) {
        prompter.Notice(
            "現金収支は出納帳でのみ利用できます。\n\n解説：\n"
            "現金収入や現金での支払いを一時にまとめて記入するとき利用します。"_j);
        return;
    }
    SyukeiWindowState& window = view.Params().window;
    // Without a cash account the mode has no code to write, so it is forced off and stored that
    // way, even if it was on before.
    if (view.GetBook().GetDic().GenkinCode() == 0) {
        prompter.Notice("辞書に現金が登録されていません。"_j);
        window.GenkinSyusi = 0;
        StoreModes(view);
        return;
    }
    window.GenkinSyusi = window.GenkinSyusi != 0 ? 0 : 1;
    // Cleared whichever way the toggle goes, which keeps both modes from being on together: with
    // 収支複写 on, this button leaves 1 and 0.
    window.SyusiFukusya = 0;
    StoreModes(view);
    if (window.GenkinSyusi != 0) {
        FillCursorMoneySide(input);
    }
}

void ToggleSyusiFukusya(InputDispatch& input) {
    CLedgoraView& view = input.View();
    if (!view.IsSuitotyoForm()) {
        view.Services().prompter.Notice(
            "収支複写は出納帳でのみ利用できます。\n\n解説：\n"
            "預金口座などへの収入や支出を一時にまとめて記入するとき利用します。"_j);
        return;
    }
    SyukeiWindowState& window = view.Params().window;
    window.SyusiFukusya = window.SyusiFukusya != 0 ? 0 : 1;
    window.GenkinSyusi = 0;
    StoreModes(view);
    if (window.SyusiFukusya != 0 && view.State().cursorRow > 0) {
        FillCursorMoneySide(input);
    }
}

}  // namespace ledgora
