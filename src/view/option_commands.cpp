// Options kept in the document mark it modified; the link option belongs to the window.
#include "view/option_commands.h"

#include <array>
#include <cstdint>

#include "dic/book_settings.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Maps menu commands to document settings and both changes and reports them. ToggleOption and
// OptionState test a command in the same order: first the link option held in the view state, then
// the choices with a fixed value, then the on/off settings. A command found in none of them yields
// false or nullopt, so a caller can try other handlers. Settings are written to the book's Dic and
// flag the document as modified, while the link option touches neither.
struct OptionSetting {
    ViewCommand command;
    Setting setting;
};

// A new on/off option needs a row here to be toggled and checked; RedrawFor needs a case as well
// if the option alters what is on the screen.
constexpr std::array<OptionSetting, 7> kOptionSettings{{
    {ViewCommand::OptionSkipDate, Setting::SkipDate},
    {ViewCommand::OptionSkipTekiyo, Setting::SkipTekiyo},
    {ViewCommand::OptionEraDisplay, Setting::EraDisplay},
    {ViewCommand::OptionRensoSiwake, Setting::RensoSiwake},
    {ViewCommand::OptionRensoKamokuTekiyo, Setting::RensoKamokuTekiyo},
    {ViewCommand::OptionRegisterAtEnd, Setting::RegisterAtEnd},
    {ViewCommand::OptionAutoRegister, Setting::AutoRegister},
}};

// Check items that give a setting their own value, checked while it holds that value.
struct OptionChoice {
    ViewCommand command;
    Setting setting;
    // OptionState compares this only as zero or nonzero, so it can tell two choices of one setting
    // apart, not three.
    std::uint32_t value;
};

constexpr std::array<OptionChoice, 2> kOptionChoices{{
    {ViewCommand::EditTabForm, Setting::ClipboardForm, 0},
    {ViewCommand::EditCsvForm, Setting::ClipboardForm, 1},
}};

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
// Null means the command is no choice.
const OptionChoice* ChoiceOf(ViewCommand command) {
    for (const OptionChoice& choice : kOptionChoices) {
        if (choice.command == command) {
            return &choice;
        }
    }
    return nullptr;
}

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
    // The era option asks for the whole screen and the two Renso options for the panel alone;
    // other options request no drawing.
    if (command == ViewCommand::OptionEraDisplay) {
        view.RequestFullRedraw();
    } else if (command == ViewCommand::OptionRensoSiwake ||
               command == ViewCommand::OptionRensoKamokuTekiyo) {
        view.RequestPanelRedraw();
    }
}

}  // namespace

bool ToggleOption(CLedgoraView& view, ViewCommand command) {
    // Handled before the tables because it is listed in neither; further down it would end as an
    // unknown command.
    if (command == ViewCommand::OptionKanrenKyoka) {
        view.State().KanrenKyoka = !view.State().KanrenKyoka;
        return true;
    }
    Dic& dic = view.GetBook().GetDic();
    // A choice writes its own value instead of inverting, so picking the form already set leaves
    // it set.
    if (const OptionChoice* choice = ChoiceOf(command)) {
        SetSetting(dic, choice->setting, choice->value);
        view.Doc().SetModifiedFlag(true);
        return true;
    }
    std::optional<Setting> setting = SettingOf(command);
    if (!setting) {
        return false;
    }
    // The current state is read from the same Dic that is written: a setting that is on becomes 0,
    // one that is off becomes 1.
    SetSetting(dic, *setting, BookSettings(dic).IsOn(*setting) ? 0U : 1U);
    view.Doc().SetModifiedFlag(true);
    RedrawFor(view, command);
    return true;
}

std::optional<CommandState> OptionState(const CLedgoraView& view, ViewCommand command) {
    if (command == ViewCommand::OptionKanrenKyoka) {
        return CommandState{true, view.State().KanrenKyoka};
    }
    BookSettings settings(view.GetBook().GetDic());
    if (const OptionChoice* choice = ChoiceOf(command)) {
        // Checked when the setting's on state matches the choice's value. With ClipboardForm at 1,
        // EditCsvForm compares true with true and is checked, while EditTabForm compares true with
        // false and is not.
        return CommandState{true, settings.IsOn(choice->setting) == (choice->value != 0)};
    }
    std::optional<Setting> setting = SettingOf(command);
    if (!setting) {
        return std::nullopt;
    }
    return CommandState{true, settings.IsOn(*setting)};
}

}  // namespace ledgora
