// The entry screen's cursor line gets its money side by the window's mode flags.
#include "entry/kinyu_money_side.h"

#include "store/book.h"
#include "store/money_side.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

MoneySideModes ModesOf(CLedgoraView& view) {
    const SyukeiWindowState& window = view.Params().window;
    return {window.GenkinSyusi != 0, window.SyusiFukusya != 0};
}

}  // namespace

int MoneySideCode(CLedgoraView& view) {
    const ViewState& state = view.State();
    return MoneySideCode(view.GetBook(), ModesOf(view), state.year, state.month, state.cursorRow);
}

bool FillMoneySide(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (!FillMoneySide(view.GetBook(), ModesOf(view), state.year, state.month, state.cursorRow)) {
        return false;
    }
    view.RequestLineRedraw(state.cursorRow);
    return true;
}

}  // namespace ledgora
