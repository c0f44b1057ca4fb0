// The entry screen's commands by key: six scroll the dictionary panel, the rest click buttons.
#include "entry/kinyu_shortcuts.h"

#include <algorithm>

#include "dic/book_settings.h"
#include "entry/input_dispatch.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"
#include "view/shortcut_keys.h"

namespace ledgora {
namespace {

// Turns a shortcut key of the entry screen into a panel scroll or a button click. KinyuShortcutKey
// fetches the key string anew at each press, looks for the key among the scroll commands and
// leaves the rest to ClickShortcut. Scrolling works on the view's dicScrollRow, which is changed
// only after the target row has passed the range test. InstallKinyuShortcuts must have run before
// keys arrive here through the dispatch.
constexpr int kNone = kNoShortcutCell;

// The first six entries follow the order of PanelCommand and have no cell to click; the others
// name their button's cell. The two empty entries at the end fill the list up to 36.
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
        {"出納帳/仕訳帳ボタン", 0},
        {"先月ボタン", 1},
        {"翌月ボタン", 11},
        {"集計ボタン", 2},
        {"元帳ボタン", 12},
        {"今月ボタン", 3},
        {"終月ボタン", 13},
        {"前年ボタン", 4},
        {"翌年ボタン", 14},
        {"地ボタン", 76},
        {"収支複写ボタン", 5},
        {"現金収支ボタン", 6},
        {"日付整列ボタン", 15},
        {"辞書編集ボタン", 60},
        {"登録ボタン", 61},
        {"辞書名ボタン", 70},
        {"空行削除ボタン", 74},
        {"仕入ボタン", 63},
        {"経費ボタン", 72},
        {"複写ボタン", 67},
        {"改行ボタン", 73},
        {"空白ボタン", 66},
        {"仕訳ボタン", 62},
        {"天ボタン", 75},
        {"売上ボタン", 71},
        {"検索項目表示ボタン", 68},
        {"検索ボタン", 77},
        {"仕訳一覧ボタン", 16},
        {},
        {},
    }},
    {4,  5,  2,  3,  1,  0,  6,  7,  8,  9,  10, 11, 12, 13, 14, 18, 33, 16,
     17, 19, 20, 21, 28, 30, 23, 24, 27, 25, 26, 29, 15, 22, 31, 32, 34, 35},
};

// The values must stay contiguous, because KinyuShortcutKey passes the first and the last of them
// as a range.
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
            // Puts the last row at the bottom of the panel: last 9 with 4 visible rows gives 6,
            // showing 6 to 9. A list shorter than the panel would give a negative row and starts
            // at 0.
            return std::max(0, last - visible + 1);
        case kPanelLineUp:
            // Up means a higher row here: from row 3 this gives 4, and the line-down command gives
            // 2.
            return row + 1;
        case kPanelLineDown:
            return row - 1;
        case kPanelPageUp:
            return row + visible;
        default:
            // Paging down the row numbers stops at 0, whereas a page past the last row is refused
            // by the caller and leaves the panel where it is.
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
    // The subtraction keeps exactly filled rows from adding an empty one: two full rows give a
    // last row of 1.
    int last = (count - 1) / kPanelColumns;
    int row = state.dicScrollRow;
    int target = PanelTarget(command, row, last, view.VisiblePanelRows());
    if (target == row || target < 0 || target > last) {
        return;
    }
    state.dicScrollRow = target;
    view.RequestPanelRedraw();
    if (view.IsSiwakeDicShown()) {
        // Stored as an item index, the row times kPanelColumns, not as a row number.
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
    int scroll = ShortcutCommandIn(keys, key, kPanelFirst, kPanelPageDown);
    if (scroll >= 0) {
        ScrollPanelBy(view, scroll);
        return;
    }
    ClickShortcut(view, kKinyuShortcuts, key, [&input](Point point) { input.KinyuClick(point); });
}

void InstallKinyuShortcuts(InputDispatch& input) {
    input.Handlers().shortcut = [&input](int key) { KinyuShortcutKey(input, key); };
}

}  // namespace ledgora
