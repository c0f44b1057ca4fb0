// The aggregation screen's commands: 22 buttons and six ways to scroll the table.
#include "aggregation_screen/syukei_shortcuts.h"

#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_input.h"
#include "aggregation_screen/syukei_scroll.h"
#include "aggregation_screen/syukei_state.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/shortcut_keys.h"

namespace ledgora {
namespace {

// The table here ties each command number to its label, its button cell and its place in the key
// string. A pressed key is first looked up among the scrolling commands, which have no button and
// run directly on the table. Any other key goes to ClickShortcut, which gets a way to click
// through the same input object that serves the mouse.
constexpr int kNone = kNoShortcutCell;

// Rows: the scrolling commands first, then the buttons, then the unused commands.
constexpr std::array<int, kShortcutCommands> kDialogOrder{
    24, 25, 22, 23, 27, 26, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 28, 29, 30, 31, 32, 33, 34, 35};

// A command's number is its place both in the key string and in the rows: X at place 22 belongs to
// row 22, which is kSyukeiRowUp. Moving a row or a character shifts the meaning of those after it,
// so both must stay in step with SyukeiScrollCommand.
constexpr ShortcutTable kSyukeiShortcuts{
    kShortcutSyukei,
    static_cast<int>(TextSetting::ShortcutsSyukei),
    "ALNPBEGTIMYJKQ1RU2VW3HXDZSFC",
    "集計画面のＳＨＩＦＴ＋英字および数字のショートカットキーの指定",
    {{
        {"戻るボタン", kSyukeiClose},
        {"前期ボタン", kSyukeiPrevious},
        {"翌期ボタン", kSyukeiNext},
        {"損益ボタン", kSyukeiSoneki},
        {"貸借ボタン", kSyukeiTaisyaku},
        {"試算ボタン", kSyukeiSisan},
        {"明細ボタン", kSyukeiMesai},
        {"推移ボタン", kSyukeiSuii},
        {"元帳ボタン", kSyukeiMototyo},
        {"月次ボタン", kSyukeiMonthly},
        {"年次ボタン", kSyukeiYearly},
        {"総合ボタン", kSyukeiSogo},
        {"科目1ボタン", kSyukeiKamoku1},
        {"摘要1ボタン", kSyukeiTekiyo1},
        {"細目1ボタン", kSyukeiSaimoku1},
        {"科目2ボタン", kSyukeiKamoku2},
        {"摘要2ボタン", kSyukeiTekiyo2},
        {"細目2ボタン", kSyukeiSaimoku2},
        {"元帳1,2,3ボタン", kSyukeiLedgerLayout},
        {"○月決算ボタン", kSyukeiSettlement},
        {"摘要推移ボタン", kSyukeiTekiyoSuii},
        {"ヘルプボタン", kSyukeiHelp},
        {"集計表スクロール行アップ", kNone},
        {"集計表スクロール行ダウン", kNone},
        {"集計表スクロール頁アップ", kNone},
        {"集計表スクロール頁ダウン", kNone},
        {"集計表の最初へ移動", kNone},
        {"集計表の最後へ移動", kNone},
    }},
    kDialogOrder,
};

void ScrollByCommand(CLedgoraView& view, int command) {
    switch (command) {
        case kSyukeiRowUp:
            // The names are opposite on purpose of direction: rows moving up means the top row
            // grows, which is the scroll bar's LineDown.
            ScrollSyukeiTable(view, ScrollCode::LineDown);
            return;
        case kSyukeiRowDown:
            ScrollSyukeiTable(view, ScrollCode::LineUp);
            return;
        case kSyukeiPageUp:
            // Only while a whole page lies below the top row.
            if (SyukeiTableRows(view) - 1 >= view.State().topRow + view.VisibleRows()) {
                ScrollSyukeiTable(view, ScrollCode::PageDown);
            }
            return;
        case kSyukeiPageDown:
            ScrollSyukeiTable(view, ScrollCode::PageUp);
            return;
        case kSyukeiFirst:
            ShowSyukeiTableTop(view);
            return;
        // This is kSyukeiLast, the one command left in the range the key search covers.
        default:
            ShowSyukeiTableEnd(view);
            return;
    }
}

}  // namespace

const ShortcutTable& SyukeiShortcutTable() {
    return kSyukeiShortcuts;
}

void SyukeiShortcutKey(SyukeiInput& input, int key) {
    CLedgoraView& view = input.View();
    // Fetched at each key press, not kept between them.
    std::string keys = GetKeyString(view.GetBook().GetDic(), kSyukeiShortcuts);
    int scroll = ShortcutCommandIn(keys, key, kSyukeiRowUp, kSyukeiLast);
    if (scroll >= 0) {
        ScrollByCommand(view, scroll);
        return;
    }
    // The lambda holds the input by reference, so it may be used only during this call.
    ClickShortcut(view, kSyukeiShortcuts, key, [&input](Point point) { input.Click(point); });
}

}  // namespace ledgora
