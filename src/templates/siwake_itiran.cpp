// The list is opened from the date or left account column, where a whole line can start.
#include "templates/siwake_itiran.h"

#include <cstdint>

#include "dic/book_settings.h"
#include "dic/siwake_dic.h"
#include "entry/input_dispatch.h"
#include "platform/dialogs.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "templates/siwake_kinyu.h"
#include "templates/siwake_list_rows.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora {
namespace {

// Shows the modal template list and enters the chosen template into the cursor's line.
// SiwakeItiran checks the column and the template count, restores the stored place, shows the
// window, saves the place and passes the choice to SiwakeKinyu. SiwakeItiranLoop repeats it on
// kAgain, and because the place is saved before that result is returned, the window comes back
// where it was.
constexpr int kAgain = 0;
constexpr int kDone = 1;

SiwakeListPlace StoredPlace(const Dic& dic) {
    BookSettings settings(dic);
    return SiwakeListPlace{
        .viewMode = static_cast<int>(settings.Get(Setting::SiwakeListView)),
        .topRow = static_cast<int>(settings.Get(Setting::SiwakeScroll)),
        .selectedRow = static_cast<int>(settings.Get(Setting::SiwakeListRow)),
    };
}

// The window's place is kept, and the panel follows the window's first row.
void KeepPlace(CLedgoraView& view, const SiwakeListPlace& place) {
    Dic& dic = view.GetBook().GetDic();
    SetSetting(dic, Setting::SiwakeListView, static_cast<std::uint32_t>(place.viewMode));
    SetSetting(dic, Setting::SiwakeScroll, static_cast<std::uint32_t>(place.topRow));
    SetSetting(dic, Setting::SiwakeListRow, static_cast<std::uint32_t>(place.selectedRow));
    if (view.IsSiwakeDicShown()) {
        // Converts a row of the list, one template each, into a panel row holding kPanelColumns
        // items.
        view.State().dicScrollRow = place.topRow / kPanelColumns;
        view.RequestPanelRedraw();
    }
}

}  // namespace

int SiwakeItiran(InputDispatch& input) {
    CLedgoraView& view = input.View();
    Prompter& prompter = view.Services().prompter;
    if (view.State().cursorColumn > kScreenKamoku) {
        prompter.Notice(
            "仕訳一覧はこの欄ではできません。\n\n解説：\n日付欄か左側の科目欄へカーソルを移動してやりなおしてください。"_j);
        return kDone;
    }
    const Dic& dic = view.GetBook().GetDic();
    int count = GetSiwakeCount(dic);
    if (count == 0) {
        prompter.Notice("仕訳辞書が空です。"_j);
        return kDone;
    }
    SiwakeListPlace place = StoredPlace(dic);
    SiwakeListButton button = view.Services().dialogs.ShowSiwakeList(
        SiwakeListRequestFor(view.GetBook(), view.IsSuitotyoForm()), place);
    // Saved before the button is looked at, so closing the window without entering keeps the place
    // too.
    KeepPlace(view, place);
    if (button != SiwakeListButton::Kinyu) {
        return kDone;
    }
    // The list is filled up with empty rows to a multiple of five: with 7 templates, rows 7 to 9
    // hold none and are refused here.
    if (place.selectedRow < 0 || place.selectedRow >= count) {
        prompter.Notice(
            "記入する仕訳を選択してください。\n\n解説：\n仕訳名を選択して記入ボタンを押すか記入する仕訳名をダブルクリックしてください。"_j);
        return kAgain;
    }
    // Rows count from 0, template positions from 1.
    SiwakeKinyu(input, place.selectedRow + 1);
    return kDone;
}

void SiwakeItiranLoop(InputDispatch& input) {
    while (SiwakeItiran(input) == kAgain) {
    }
}

}  // namespace ledgora
