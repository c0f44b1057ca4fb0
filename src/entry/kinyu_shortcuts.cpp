// The entry screen's commands by key: six scroll the dictionary panel, the rest click buttons.
#include "entry/kinyu_shortcuts.h"

#include <algorithm>

#include "dic/book_settings.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_cells.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"
#include "view/shortcut_keys.h"

namespace ledgora {
namespace {

// Ties Shift keys on the entry screen to the panel scrolling and to the screen's buttons. A
// pressed key is looked up in the key string read from the book's dictionary, first among the six
// scrolling commands, which have no button cell. If it is not one of those, it becomes a click at
// the button's point and runs through KinyuClick. The dictionary is read at every key press, so a
// changed key setting applies to the next key.
constexpr int kNone = kNoShortcutCell;

// A row's position is its command number, so the first six rows must stay in the order of
// PanelCommand. The two empty rows fill the table up to its 36 commands.
constexpr ShortcutTable kKinyuShortcuts{
    kShortcutKinyu,
    static_cast<int>(TextSetting::ShortcutsKinyu),
    "FCXDZS123AL4567GHI8EJKPNMQRUVTBWY9",
    "記入画面のＳＨＩＦＴ＋英字および数字のショートカットキーの指定",
    {{
        {"辞書の最初へ移動", kNone},
        {"辞書の最後へ移動", kNone},
        {"辞書スクロール行アップ", kNone},
        {"辞書スクロール行ダウン", kNone},
        {"辞書スクロール頁アップ", kNone},
        {"辞書スクロール頁ダウン", kNone},
        {"出納帳/仕訳帳ボタン", kKinyuFormSwitch},
        {"先月ボタン", kKinyuPrevMonth},
        {"翌月ボタン", kKinyuNextMonth},
        {"集計ボタン", kKinyuSyukei},
        {"元帳ボタン", kKinyuMototyo},
        {"今月ボタン", kKinyuThisMonth},
        {"終月ボタン", kKinyuLastMonth},
        {"前年ボタン", kKinyuPrevYear},
        {"翌年ボタン", kKinyuNextYear},
        {"地ボタン", kKinyuBottom},
        {"収支複写ボタン", kKinyuSyusiFukusya},
        {"現金収支ボタン", kKinyuGenkinSyusi},
        {"日付整列ボタン", kKinyuSortByDate},
        {"辞書編集ボタン", kKinyuEditMode},
        {"登録ボタン", kKinyuToroku},
        {"辞書名ボタン", kKinyuUpGroup},
        {"空行削除ボタン", kKinyuRemoveBlankLines},
        {"仕入ボタン", kKinyuSwitchSiire},
        {"経費ボタン", kKinyuSwitchKeihi},
        {"複写ボタン", kKinyuCopy},
        {"改行ボタン", kKinyuNewLine},
        {"空白ボタン", kKinyuBlank},
        {"仕訳ボタン", kKinyuSwitchSiwake},
        {"天ボタン", kKinyuTop},
        {"売上ボタン", kKinyuSwitchUriage},
        {"検索項目表示ボタン", kKinyuSearchItem},
        {"検索ボタン", kKinyuSearch},
        {"仕訳一覧ボタン", kKinyuSiwakeList},
        {},
        {},
    }},
    {4,  5,  2,  3,  1,  0,  6,  7,  8,  9,  10, 11, 12, 13, 14, 18, 33, 16,
     17, 19, 20, 21, 28, 30, 23, 24, 27, 25, 26, 29, 15, 22, 31, 32, 34, 35},
};

// These values index the shortcut table and also bound the lookup in KinyuShortcutKey, so they
// must stay consecutive from 0.
enum PanelCommand : int {
    kPanelFirst = 0,
    kPanelLast = 1,
    kPanelLineUp = 2,
    kPanelLineDown = 3,
    kPanelPageUp = 4,
    kPanelPageDown = 5,
};

// The panel row the command asks for; the caller refuses a row outside 0..last.
int PanelTarget(int command, int row, int last, int visible) {
    switch (command) {
        case kPanelFirst:
            return 0;
        case kPanelLast:
            // Puts the last row at the bottom of the panel: with last 20 and 6 visible rows the
            // top row is 15. A list shorter than the panel gives 0.
            return std::max(0, last - visible + 1);
        case kPanelLineUp:
            return row + 1;
        case kPanelLineDown:
            return row - 1;
        case kPanelPageUp:
            // A page up is not clamped: from row 18 with 6 visible rows it asks for 24, which the
            // caller refuses when last is 20. A page down stops at 0 instead, so row 4 goes to 0.
            return row + visible;
        default:
            return row < visible ? 0 : row - visible;
    }
}

// The panel scrolls only while it shows a dictionary, as with its scroll bar.
void ScrollPanelBy(CLedgoraView& view, int command) {
    ColumnKind kind = view.CursorKind();
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        return;
    }
    ViewState& state = view.State();
    int count = view.GetBook().GetDic().GetShowUpperBound(state.dicPath.Current());
    // Integer division turns an item position into a panel row.
    int last = (count - 1) / kPanelColumns;
    int row = state.dicScrollRow;
    int target = PanelTarget(command, row, last, view.VisiblePanelRows());
    // A refused target leaves the row, the screen and the stored setting untouched.
    if (target == row || target < 0 || target > last) {
        return;
    }
    state.dicScrollRow = target;
    view.RequestPanelRedraw();
    if (view.IsSiwakeDicShown()) {
        // The template dictionary's position is kept in the book's dictionary as an item offset,
        // not a row, hence the multiplication. The target is known to be 0 or more here, so the
        // unsigned cast keeps its value.
        SetSetting(view.GetBook().GetDic(), Setting::SiwakeScroll,
                   static_cast<std::uint32_t>(target * kPanelColumns));
    }
}

}  // namespace

const ShortcutTable& KinyuShortcutTable() {
    return kKinyuShortcuts;
}

void KinyuShortcutKey(InputDispatch& input, int key) {
    CLedgoraView& view = input.View();
    std::string keys = GetKeyString(view.GetBook().GetDic(), kKinyuShortcuts);
    // A negative result means the key is not a scrolling command and may belong to a button.
    int scroll = ShortcutCommandIn(keys, key, kPanelFirst, kPanelPageDown);
    if (scroll >= 0) {
        ScrollPanelBy(view, scroll);
        return;
    }
    ClickShortcut(view, kKinyuShortcuts, key, [&input](Point point) { input.KinyuClick(point); });
}

void InstallKinyuShortcuts(InputDispatch& input) {
    // The handler holds a reference to the dispatch it is stored in, so that dispatch must stay at
    // its place while the handler is installed.
    input.Handlers().shortcut = [&input](int key) { KinyuShortcutKey(input, key); };
}

}  // namespace ledgora
