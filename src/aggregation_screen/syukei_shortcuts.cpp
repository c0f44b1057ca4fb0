// The aggregation screen's commands: 22 buttons and six ways to scroll the table.
#include "aggregation_screen/syukei_shortcuts.h"

#include "aggregation_screen/syukei_input.h"
#include "aggregation_screen/syukei_scroll.h"
#include "aggregation_screen/syukei_state.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/shortcut_keys.h"

namespace ledgora {
namespace {

constexpr int kNone = kNoShortcutCell;

// Rows: the scrolling commands first, then the buttons, then the unused commands.
constexpr std::array<int, kShortcutCommands> kDialogOrder{
    24, 25, 22, 23, 27, 26, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 28, 29, 30, 31, 32, 33, 34, 35};

constexpr ShortcutTable kSyukeiShortcuts{
    kShortcutSyukei,
    static_cast<int>(TextSetting::ShortcutsSyukei),
    "ALNPBEGTIMYJKQ1RU2VW3HXDZSFC",
    "集計画面のＳＨＩＦＴ＋英字および数字のショートカットキーの指定",
    {{
        {"戻るボタン", 1},
        {"前期ボタン", 11},
        {"翌期ボタン", 21},
        {"損益ボタン", 2},
        {"貸借ボタン", 12},
        {"試算ボタン", 22},
        {"明細ボタン", 3},
        {"推移ボタン", 13},
        {"元帳ボタン", 23},
        {"月次ボタン", 4},
        {"年次ボタン", 14},
        {"総合ボタン", 24},
        {"科目1ボタン", 5},
        {"摘要1ボタン", 15},
        {"細目1ボタン", 25},
        {"科目2ボタン", 6},
        {"摘要2ボタン", 16},
        {"細目2ボタン", 26},
        {"元帳1,2,3ボタン", 60},
        {"○月決算ボタン", 61},
        {"摘要推移ボタン", 66},
        {"ヘルプボタン", 67},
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
    std::string keys = GetKeyString(view.GetBook().GetDic(), kSyukeiShortcuts);
    int scroll = ShortcutCommandIn(keys, key, kSyukeiRowUp, kSyukeiLast);
    if (scroll >= 0) {
        ScrollByCommand(view, scroll);
        return;
    }
    ClickShortcut(view, kSyukeiShortcuts, key, [&input](Point point) { input.Click(point); });
}

}  // namespace ledgora
