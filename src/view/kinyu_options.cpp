// Options kept in the document mark it modified; the link option belongs to the window.
#include "view/kinyu_options.h"

#include <array>

#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Switches options and reports their state through one table from command to setting number.
// ToggleOption and OptionState both test OptionKanrenKyoka first, because it lives in the view
// state, and look up the others to reach the book's Dic. A command found in neither place gives
// false or nullopt, which tells the caller it was not an option.
struct OptionSetting {
    ViewCommand command;
    int setting;
};

constexpr std::array<OptionSetting, 7> kOptionSettings{{
    {ViewCommand::OptionSkipDate, 6},
    {ViewCommand::OptionSkipTekiyo, 7},
    {ViewCommand::OptionEraDisplay, 8},
    {ViewCommand::OptionRensoSiwake, 33},
    {ViewCommand::OptionRensoKamokuTekiyo, 34},
    {ViewCommand::OptionRegisterAtEnd, 25},
    {ViewCommand::OptionAutoRegister, 18},
}};

std::optional<int> SettingOf(ViewCommand command) {
    for (const OptionSetting& option : kOptionSettings) {
        if (option.command == command) {
            return option.setting;
        }
    }
    return std::nullopt;
}

// What the screen shows differently once the option changed.
void RedrawFor(CLedgoraView& view, ViewCommand command) {
    // Options not named here ask for no redraw.
    if (command == ViewCommand::OptionEraDisplay) {
        view.RequestFullRedraw();
    } else if (command == ViewCommand::OptionRensoSiwake ||
               command == ViewCommand::OptionRensoKamokuTekiyo) {
        view.RequestPanelRedraw();
    }
}

}  // namespace

bool ToggleOption(CLedgoraView& view, ViewCommand command) {
    if (command == ViewCommand::OptionKanrenKyoka) {
        view.State().KanrenKyoka = !view.State().KanrenKyoka;
        return true;
    }
    std::optional<int> setting = SettingOf(command);
    if (!setting) {
        return false;
    }
    Dic& dic = view.GetBook().GetDic();
    // Zero is off and any other value is on, so a stored 5 becomes 0 and a stored 0 becomes 1.
    dic.SetSetting(*setting, dic.GetSetting(*setting) != 0 ? 0 : 1);
    view.Doc().SetModifiedFlag(true);
    RedrawFor(view, command);
    return true;
}

std::optional<CommandState> OptionState(const CLedgoraView& view, ViewCommand command) {
    if (command == ViewCommand::OptionKanrenKyoka) {
        return CommandState{true, view.State().KanrenKyoka};
    }
    std::optional<int> setting = SettingOf(command);
    if (!setting) {
        return std::nullopt;
    }
    // This is the same nonzero test as in ToggleOption, so the reported state and the next toggle
    // agree.
    return CommandState{true, view.GetBook().GetDic().GetSetting(*setting) != 0};
}

}  // namespace ledgora
