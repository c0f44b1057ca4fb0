// Registration goes through the edit mode's registration step, which asks for the template
// text here instead of an item name.
#include "templates/siwake_toroku.h"

#include <string>

#include "dic/book_settings.h"
#include "dic/dic_register.h"
#include "dic/siwake_dic.h"
#include "dicedit/dicedit_state.h"
#include "dicedit/toroku_item.h"
#include "dicedit/view_edit_target.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_cursor.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "templates/siwake_codes.h"
#include "templates/siwake_toroku_dialog.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Registers the cursor's line as a journal template, on request or automatically, and edits a
// registered one. SiwakeToroku checks the cursor, PreparePosition handles duplicates and picks the
// place, and TorokuItem is given AskSiwakeItem as the callback that supplies the template text.
// LineCodes carries the accounts, descriptions and amount of a line between the steps. They read
// the line at the cursor, so the automatic path has to move the cursor before it joins them.
struct LineCodes {
    int debitKamoku = 0;
    int debitTekiyo = 0;
    double amount = 0;
    int creditKamoku = 0;
    int creditTekiyo = 0;
};

LineCodes CodesOfLine(CLedgoraView& view, int row) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    auto at = [&](int column) { return book.GetAt(state.year, state.month, row, column); };
    // Filled by position, with the amount between the debit and credit codes. Swapped int fields
    // would still compile, so a change to the struct's order has to be repeated here.
    return LineCodes{at(kColDebitKamoku), at(kColDebitTekiyo),
                     book.GetAmountAt(state.year, state.month, row), at(kColCreditKamoku),
                     at(kColCreditTekiyo)};
}

bool HasValidCodes(const Dic& dic, const LineCodes& line) {
    return IsValidSiwakeCodes(dic, line.debitKamoku, line.debitTekiyo, line.creditKamoku,
                              line.creditTekiyo);
}

bool IsCursorLineEmpty(CLedgoraView& view) {
    const ViewState& state = view.State();
    return view.GetBook().IsLineEmpty(state.year, state.month, state.cursorRow);
}

std::string YesNo(bool yes) {
    return yes ? "Yes" : "No";
}

std::string OrNone(const std::string& text) {
    return text.empty() ? "なし"_j : text;
}

// What the registration step registers: the template group first, else the line's template.
void AskSiwakeItem(CLedgoraView& view, ItemNameFields& item) {
    Prompter& prompter = view.Services().prompter;
    Dic& dic = view.GetBook().GetDic();
    // Cleared first, so that each refusal below hands back an empty name.
    item.name.clear();
    // One call yields one item: without a template dictionary it is the group itself, and the
    // line's template takes another call.
    if (dic.SiwakeDicCode() == 0) {
        prompter.Notice("仕訳登録\n\nまず仕訳辞書を作成します。"_j);
        item.name = "【仕訳辞書】"_j;
        item.dicClass = kClassAsset;
        item.group = true;
        return;
    }
    if (IsCursorLineEmpty(view)) {
        prompter.Notice(
            "仕訳登録\n\n行が空白です。登録する仕訳が記入されている行にカーソルを移動してやり直してください。"_j);
        return;
    }
    LineCodes line = CodesOfLine(view, view.State().cursorRow);
    if (!HasValidCodes(dic, line)) {
        prompter.Notice("仕訳登録\n\nこの仕訳は不正です。登録できません。"_j);
        return;
    }
    SiwakeFields given;
    // The fields are 16 bits wide; the codes have just been checked against the dictionary.
    given.debitKamoku = static_cast<std::int16_t>(line.debitKamoku);
    given.debitTekiyo = static_cast<std::int16_t>(line.debitTekiyo);
    given.creditKamoku = static_cast<std::int16_t>(line.creditKamoku);
    given.creditTekiyo = static_cast<std::int16_t>(line.creditTekiyo);
    ViewServices& services = view.Services();
    item.name = SiwakeTorokuDialog(dic, services.dialogs, prompter, services.host).Run(given);
    // A template takes the class of the group it is stored in.
    item.dicClass = dic.GetAtClassByCode(dic.SiwakeDicCode());
    item.group = false;
}

// The panel's path starts again at the account dictionary's root.
void ResetToKamokuRoot(CLedgoraView& view) {
    view.State().dicPath.Reset(kCodeKamokuRoot);
    view.State().dicScrollRow = 0;
    view.RequestPanelRedraw();
}

// Where the registration step inserts; 0 when the duplicate check says no.
int PreparePosition(InputDispatch& input, int ask, int position) {
    CLedgoraView& view = input.View();
    const Dic& dic = view.GetBook().GetDic();
    int siwake = dic.SiwakeDicCode();
    // Without a template dictionary there is no duplicate to look for, and the new group goes to
    // the first place of the account root.
    if (siwake == 0) {
        ResetToKamokuRoot(view);
        return 1;
    }
    if (!CheckSameSiwake(input, ask)) {
        return 0;
    }
    // The duplicate check comes first, so a refusal leaves the panel's path alone. The path is
    // then rebuilt from the root down to the template group.
    ResetToKamokuRoot(view);
    OpenGroup(view, siwake);
    // A position given by the caller wins. Otherwise the setting decides: with 12 templates the
    // new one goes to place 13 or to place 1.
    if (position >= 1) {
        return position;
    }
    return BookSettings(dic).IsOn(Setting::RegisterAtEnd) ? GetSiwakeCount(dic) + 1 : 1;
}

}  // namespace

void SiwakeToroku(InputDispatch& input, int ask, int position) {
    CLedgoraView& view = input.View();
    Prompter& prompter = view.Services().prompter;
    if (view.State().cursorColumn != kScreenKamoku) {
        prompter.Notice(
            "この欄では仕訳登録できません。\n\n解説：\n左側の科目欄へカーソルを移動してやりなおしてください。"_j);
        return;
    }
    if (IsCursorLineEmpty(view)) {
        prompter.Notice(
            "空白行では仕訳登録できません。\n\n解説：\n登録する仕訳が記入されている行へカーソルを移動してやりなおしてください。"_j);
        return;
    }
    DicEditStateOf(view).Renzoku = false;
    int place = PreparePosition(input, ask, position);
    if (place == 0) {
        return;
    }
    // Built from the view after PreparePosition, which has just set the panel to the group that
    // receives the item.
    DicEditTarget target = DicEditTargetOf(view);
    target.askSiwake = [&view](ItemNameFields& item) { AskSiwakeItem(view, item); };
    int code = TorokuItem(target, place);
    // Totals list items in the aggregation order, so it is refreshed after the dictionary may have
    // gained an item.
    view.GetBook().SetSyukeiSequence();
    // True when the step made the template group, which is then opened; a single template leaves
    // the panel where it is.
    if (code != 0 && view.GetBook().GetDic().IsGroupParentByCode(code)) {
        OpenGroup(view, code);
    }
    view.RequestPanelRedraw();
}

bool CheckSameSiwake(InputDispatch& input, int ask) {
    CLedgoraView& view = input.View();
    const Dic& dic = view.GetBook().GetDic();
    LineCodes line = CodesOfLine(view, view.State().cursorRow);
    int found = FindSiwakeByLine(dic, line.debitKamoku, line.debitTekiyo, line.amount,
                                 line.creditKamoku, line.creditTekiyo);
    if (found == 0) {
        return true;
    }
    // With ask at 0 a duplicate silently ends the registration; otherwise the user is shown the
    // existing template, and answering yes registers the line a second time.
    if (ask == 0) {
        return false;
    }
    SiwakeFields same = GetSiwake(dic, found);
    int flags = same.TekiyoKinyuFlags;
    return view.Services().prompter.AskYesNo(
        "この仕訳はすでに登録されています。"_j + "\n連想コード"_j + "(" + OrNone(same.renso) + ")" +
        "\n仕訳名"_j + "(" + OrNone(same.name) + ")" + "\n借方摘要記入"_j + "(" +
        YesNo(IsDebitKinyu(flags)) + ")" + "\n貸方摘要記入"_j + "(" + YesNo(IsCreditKinyu(flags)) +
        ")" + "\n新しい項目を登録しますか。"_j);
}

void SiwakeTorokuAuto(InputDispatch& input, int row) {
    CLedgoraView& view = input.View();
    Dic& dic = view.GetBook().GetDic();
    // The codes are checked here as well, so that an invalid line is passed over without the
    // notice AskSiwakeItem would give.
    if (!BookSettings(dic).IsOn(Setting::AutoRegister) ||
        !HasValidCodes(dic, CodesOfLine(view, row))) {
        return;
    }
    view.RequestLineRedraw(row);
    // SiwakeToroku works on the cursor's line and accepts only the account column, so the cursor
    // has to be there before the call.
    MoveCursorTo(view, row, kScreenKamoku);
    ViewState& state = view.State();
    state.previousCursorRow = row;
    state.previousCursorColumn = kScreenKamoku;
    // No question about duplicates, and the setting chooses the place.
    SiwakeToroku(input, 0, 0);
    view.ForcePanelSwitch();
}

void SiwakeChange(InputDispatch& input, int position) {
    CLedgoraView& view = input.View();
    Dic& dic = view.GetBook().GetDic();
    // A position that holds no template gives code 0 and nothing happens.
    int code = GetSiwakeCode(dic, position);
    if (code == 0) {
        return;
    }
    ViewServices& services = view.Services();
    std::string text = SiwakeTorokuDialog(dic, services.dialogs, services.prompter, services.host)
                           .Run(GetSiwake(dic, position));
    // The item's text is the whole stored template, not just its name. An empty or unchanged text
    // from the dialog leaves the dictionary as it was.
    if (!text.empty() && text != dic.GetAtStringByCode(code)) {
        RenameItem(dic, code, text, services.prompter);
    }
    view.RequestPanelRedraw();
}

}  // namespace ledgora
