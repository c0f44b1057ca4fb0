// Names for undo steps: the screen, the clicked button or the menu command.
#include "view/step_names.h"

#include <string_view>

#include "text/cp932.h"

namespace ledgora {
namespace {

// "日付整列ボタン" names the button 日付整列.
std::string ButtonName(std::string_view command) {
    // Cut while the name is still UTF-8, before the conversion below; a name without this ending
    // is converted whole.
    constexpr std::string_view kSuffix = "ボタン";
    if (command.ends_with(kSuffix)) {
        command.remove_suffix(kSuffix.size());
    }
    return FromUtf8(command);
}

// Returns a reference, so what the _j literals yield must outlive the call. Mode 0 and unknown
// modes share the default.
const std::string& ScreenStepName(int screenMode) {
    switch (screenMode) {
        case 1:
            return "辞書編集"_j;
        case 2:
            return "集計"_j;
        default:
            return "記入"_j;
    }
}

}  // namespace

// Walks the table in command order and takes the first button that contains the click. No click,
// no table or no hit falls back to the screen's name.
std::string EventStepName(int screenMode, const ShortcutTable* shortcuts,
                          const std::optional<Point>& click,
                          const std::function<bool(int, Point)>& isCellHit) {
    if (click && shortcuts != nullptr) {
        for (const ShortcutCommand& command : shortcuts->commands) {
            // The order matters: a scrolling command has cell -1, which must not reach isCellHit,
            // and a null name must not reach ButtonName, which builds a string_view from it.
            if (command.name != nullptr && command.cell != kNoShortcutCell &&
                isCellHit(command.cell, *click)) {
                return ButtonName(command.name);
            }
        }
    }
    return ScreenStepName(screenMode);
}

std::string CommandStepName(ViewCommand command) {
    switch (command) {
        case ViewCommand::OptionSkipDate:
            return "日付欄を通過する"_j;
        case ViewCommand::OptionSkipTekiyo:
            return "摘要欄を通過する"_j;
        case ViewCommand::OptionEraDisplay:
            return "和暦で表示する"_j;
        case ViewCommand::OptionRensoSiwake:
            return "仕訳を連想入力する"_j;
        case ViewCommand::OptionRensoKamokuTekiyo:
            return "科目及び摘要を連想入力する"_j;
        case ViewCommand::OptionRegisterAtEnd:
            return "末尾へ仕訳登録する"_j;
        case ViewCommand::OptionAutoRegister:
            return "仕訳登録を自動化する"_j;
        // The three dialogs share one name, so the step does not tell which screen's keys changed.
        case ViewCommand::ShortcutKeysKinyu:
        case ViewCommand::ShortcutKeysSyukei:
        case ViewCommand::ShortcutKeysDicEdit:
            return "ショートカットキー"_j;
        case ViewCommand::EditCut:
            return "切り取り"_j;
        case ViewCommand::EditPaste:
            return "貼り付け"_j;
        case ViewCommand::EditTabForm:
            return "TAB形式"_j;
        case ViewCommand::EditCsvForm:
            return "CSV形式"_j;
        // Commands without a case, such as OptionKanrenKyoka, get this general word rather than an
        // empty name.
        default:
            return "変更"_j;
    }
}

}  // namespace ledgora
