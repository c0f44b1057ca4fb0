// The edit screen's commands by key; every one is a button of the edit screen.
#include "dicedit/dicedit_shortcuts.h"

#include "dic/book_settings.h"
#include "dicedit/dicedit_cells.h"
#include "dicedit/dicedit_input.h"
#include "view/shortcut_keys.h"

namespace ledgora {
namespace {

// The string holds eight letters for the eight buttons listed under it, so adding or removing a
// button means changing both.
constexpr ShortcutTable kDicEditShortcuts{
    kShortcutDicEdit,
    static_cast<int>(TextSetting::ShortcutsDicEdit),
    "ERACMBHD",
    "辞書編集画面のＳＨＩＦＴ＋英字および数字のショートカットキーの指定",
    {{
        {"辞書編集ボタン", kDicEditMode},
        {"科目登録/摘要登録ボタン", kDicEditToroku},
        {"辞書名ボタン", kDicEditUpGroup},
        {"変更ボタン", kDicEditChange},
        {"移動ボタン", kDicEditMove},
        {"連続ボタン", kDicEditRenzoku},
        {"ヘルプボタン", kDicEditHelp},
        {"削除ボタン", kDicEditDelete},
    }},
    IdentityShortcutOrder(),
};

}  // namespace

const ShortcutTable& DicEditShortcutTable() {
    // The table has static storage, so DicEditScreen::Shortcuts may hand out its address.
    return kDicEditShortcuts;
}

// The handler is stored inside the input it refers to; a copied input would carry a handler that
// still clicks the original.
void InstallDicEditShortcuts(DicEditInput& input) {
    input.hooks.shortcut = [&input](int key) {
        ClickShortcut(input.View(), kDicEditShortcuts, key,
                      [&input](Point point) { input.Click(point); });
    };
}

}  // namespace ledgora
