// The panel follows the cursor: accounts by the switch table, descriptions by the link.
#include "entry/dictionary_switch.h"

#include <cstdint>

#include "dic/book_settings.h"
#include "entry/entry_state.h"
#include "entry/kanren_link.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Moves the panel to the dictionary and group that suit the cursor cell. SwitchDictionary clears
// the per-line entry flags on a row change, lets NeedsSwitch decide whether the panel must move,
// then resets the path to the column's root and opens a group below it if there is one. Accounts
// take that group from the switch setting, descriptions from the link. PressDicSwitch only stores
// the setting and forces a new choice.
int DicSwitchOf(const CLedgoraView& view) {
    return BookSettings(view.GetBook().GetDic()).DicSwitch();
}

int WantedTekiyoGroup(CLedgoraView& view) {
    int linked = LinkedGroup(view);
    return linked != 0 ? linked : kCodeTekiyoRoot;
}

bool NeedsSwitch(CLedgoraView& view) {
    const ViewState& state = view.State();
    // A forced switch or a new column chooses anew even when the panel would end up in the same
    // place.
    if (state.redraw.panelSwitch || state.cursorColumn != state.previousCursorColumn) {
        return true;
    }
    if (state.cursorRow == state.previousCursorRow) {
        return false;
    }
    // Only the row changed here. A panel that already shows the wanted list is left alone and
    // keeps its scroll position; an account panel at its root stays there even if the switch would
    // open a group.
    switch (view.CursorKind()) {
        case ColumnKind::Kamoku:
            return state.dicPath.Current() != kCodeKamokuRoot;
        case ColumnKind::Tekiyo:
            return WantedTekiyoGroup(view) != state.dicPath.Current();
        default:
            return false;
    }
}

void ResetPath(CLedgoraView& view, int root) {
    ViewState& state = view.State();
    state.dicPath.Reset(root);
    state.dicScrollRow = 0;
    view.RequestPanelRedraw();
}

// Opens the group the account was put into; without one (or without the account) the root
// stays.
void OpenGroupOf(CLedgoraView& view, int account) {
    if (account == 0) {
        return;
    }
    if (int group = view.GetBook().GetDic().GetAtGroupParentByCode(account)) {
        OpenGroup(view, group);
    }
}

// The account whose group a switch opens in the left or right account column.
int SwitchAccount(const CLedgoraView& view, int dicSwitch, bool left) {
    const Dic& dic = view.GetBook().GetDic();
    switch (dicSwitch) {
        case kDicSwitchUriage:
            // Sales are credited: the journal's left column takes the cash, the cash book's
            // own account column the sale.
            return left != view.IsSuitotyoForm() ? dic.GenkinCode() : dic.UriageCode();
        // Purchases and expenses keep their sides in both forms; only sales above depend on the
        // form.
        case kDicSwitchSiire:
            return left ? dic.SiireCode() : dic.GenkinCode();
        case kDicSwitchKeihi:
            return left ? dic.SozeiKoukaCode() : dic.GenkinCode();
        default:
            return 0;
    }
}

void SelectKamokuDictionary(CLedgoraView& view) {
    ResetPath(view, kCodeKamokuRoot);
    int dicSwitch = DicSwitchOf(view);
    bool left = view.State().cursorColumn == kScreenKamoku;
    // The template group opens in the left column only; the right one, or a dictionary without
    // such a group, stays at the account root.
    if (dicSwitch == kDicSwitchSiwake) {
        int siwake = view.GetBook().GetDic().SiwakeDicCode();
        if (left && siwake != 0) {
            OpenGroup(view, siwake);
        }
        return;
    }
    OpenGroupOf(view, SwitchAccount(view, dicSwitch, left));
}

void SelectTekiyoDictionary(CLedgoraView& view) {
    int linked = LinkedGroup(view);
    ResetPath(view, kCodeTekiyoRoot);
    if (linked != 0) {
        OpenGroup(view, linked);
    }
}

}  // namespace

void SwitchDictionary(CLedgoraView& view) {
    ViewState& state = view.State();
    // Must come before the NeedsSwitch test, whose early return would otherwise carry the flags to
    // another line.
    if (state.cursorRow != state.previousCursorRow) {
        EntryStateOf(view).fromTemplate = false;
        EntryStateOf(view).tekiyoKinyuFlags = 0;
    }
    if (!NeedsSwitch(view)) {
        return;
    }
    switch (view.CursorKind()) {
        case ColumnKind::Kamoku:
            SelectKamokuDictionary(view);
            return;
        case ColumnKind::Tekiyo:
            SelectTekiyoDictionary(view);
            return;
        // The dictionary path is not touched here; coming back to an account or description column
        // is a column change and chooses it again.
        case ColumnKind::Date:
        case ColumnKind::Amount:
            view.RequestPanelRedraw();
            return;
        case ColumnKind::None:
            return;
    }
}

void PressDicSwitch(CLedgoraView& view, int value) {
    int column = view.State().cursorColumn;
    if (column != 0 && column != kScreenKamoku) {
        view.Services().prompter.Notice(
            "この欄ではできません。\n\n解説：\n辞書の切替は日付欄または左側の科目欄で行ってください。"_j);
        return;
    }
    Dic& dic = view.GetBook().GetDic();
    // With 2 stored, pressing 2 gives 0 and pressing 3 gives 3.
    int next = DicSwitchOf(view) == value ? kDicSwitchNone : value;
    SetViewSetting(dic, Setting::DicSwitch, static_cast<std::uint32_t>(next));
    // The cursor has not moved, so without forcing it the new setting could go unnoticed by
    // NeedsSwitch.
    view.ForcePanelSwitch();
}

}  // namespace ledgora
