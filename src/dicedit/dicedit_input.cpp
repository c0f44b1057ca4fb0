// The edit screen takes the mouse; a typed character only explains how to pick an item.
#include "dicedit/dicedit_input.h"

#include "dicedit/dicedit_click.h"
#include "dicedit/item_zei_kubun.h"
#include "platform/prompter.h"
#include "text/cp932.h"
#include "view/input_chars.h"
#include "view/ledgora_view.h"
#include "view/option_commands.h"
#include "view/scroll_bars.h"

namespace ledgora {

void DicEditInput::Click(Point point) {
    DicEditClicker(view_, moveRange_, hooks).Click(point);
}

void DicEditInput::OnChar(int character) {
    if (!IsAcceptedChar(ToUpperInput(character), view_.CursorKind())) {
        return;
    }
    view_.Services().prompter.Notice(
        "マウスを使用してください。\n\n解説：\n辞書編集では連想入力はできません。項目を選択するには"
        "マウスで辞書の項目をクリックしてください。"_j);
}

void DicEditInput::OnShortcut(int key) {
    if (hooks.shortcut) {
        hooks.shortcut(key);
    }
}

void DicEditInput::OnLButtonDown(Point point, bool /*doubleClick*/) {
    Click(point);
}

void DicEditInput::OnDrag(Point point) {
    moveRange_.Drag(view_, point);
}

void DicEditInput::OnLButtonUp(Point point) {
    moveRange_.Release(view_, point);
}

void DicEditInput::OnRButtonDown(Point point) {
    ZeiKubunMenu(view_, point);
}

// The book keeps its place while the dictionary is edited; the panel scrolls.
void DicEditInput::OnScroll(ScrollBarId bar, ScrollCode code, int position) {
    if (bar == ScrollBarId::Panel) {
        ScrollPanel(view_, code, position);
    }
}

void DicEditInput::OnCommand(ViewCommand command) {
    ToggleOption(view_, command);
}

CommandState DicEditInput::QueryCommand(ViewCommand command) const {
    return OptionState(view_, command).value_or(CommandState{false, false});
}

}  // namespace ledgora
