// Options kept in the document mark it modified; the link option belongs to the window.
#include "view/option_commands.h"
#include "dic/book_settings.h"

#include <array>

#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

struct OptionSetting {
    ViewCommand command;
    Setting setting;
};

constexpr std::array<OptionSetting, 7> kOptionSettings{{
    {ViewCommand::OptionSkipDate, Setting::SkipDate},
    {ViewCommand::OptionSkipTekiyo, Setting::SkipTekiyo},
    {ViewCommand::OptionEraDisplay, Setting::EraDisplay},
    {ViewCommand::OptionRensoSiwake, Setting::RensoSiwake},
    {ViewCommand::OptionRensoKamokuTekiyo, Setting::RensoKamokuTekiyo},
    {ViewCommand::OptionRegisterAtEnd, Setting::RegisterAtEnd},
    {ViewCommand::OptionAutoRegister, Setting::AutoRegister},
}};

std::optional<Setting> SettingOf(ViewCommand command) {
    for (const OptionSetting& option : kOptionSettings) {
        if (option.command == command) {
            return option.setting;
        }
    }
    return std::nullopt;
}

// What the screen shows differently once the option changed.
void RedrawFor(CLedgoraView& view, ViewCommand command) {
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
    std::optional<Setting> setting = SettingOf(command);
    if (!setting) {
        return false;
    }
    Dic& dic = view.GetBook().GetDic();
    SetSetting(dic, *setting, BookSettings(dic).IsOn(*setting) ? 0U : 1U);
    view.Doc().SetModifiedFlag(true);
    RedrawFor(view, command);
    return true;
}

std::optional<CommandState> OptionState(const CLedgoraView& view, ViewCommand command) {
    if (command == ViewCommand::OptionKanrenKyoka) {
        return CommandState{true, view.State().KanrenKyoka};
    }
    std::optional<Setting> setting = SettingOf(command);
    if (!setting) {
        return std::nullopt;
    }
    return CommandState{true, BookSettings(view.GetBook().GetDic()).IsOn(*setting)};
}

}  // namespace ledgora
