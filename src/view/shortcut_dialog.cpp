// Assigning shortcut keys: the dialog rows in the screen's order, the checks, the storing.
#include "view/shortcut_dialog.h"

#include <algorithm>
#include <cctype>

#include "dic/dic.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/shortcut_keys.h"

namespace ledgora {
namespace {

using KeyFields = std::array<std::string, kShortcutCommands>;

// The result is a reference, so the empty name for an unused command has to be a static string
// that outlives the call.
const std::string& NameOf(const ShortcutCommand& command) {
    static const std::string kNone;
    return command.name == nullptr
               ? kNone
               : CachedCp932(command.name, std::char_traits<char>::length(command.name));
}

ShortcutDialogRequest RequestFor(const ShortcutTable& table) {
    ShortcutDialogRequest request;
    request.caption = "ショートカットキー指定"_j;
    request.title =
        CachedCp932(table.dialogTitle, std::char_traits<char>::length(table.dialogTitle));
    request.keyHeading = "英数"_j;
    request.nameHeading = "ショートカットの説明"_j;
    for (int row = 0; row < kShortcutCommands; ++row) {
        // The table's commands are indexed by command number, the dialog's names by row. If
        // dialogOrder[0] is 5, the first row shows the name of command 5.
        int command = table.dialogOrder[static_cast<std::size_t>(row)];
        request.names[static_cast<std::size_t>(row)] =
            NameOf(table.commands[static_cast<std::size_t>(command)]);
    }
    request.okLabel = "OK";
    request.cancelLabel = "ｷｬﾝｾﾙ"_j;
    return request;
}

// Turns the key string, which is in command order, into fields in row order. It indexes without a
// length check, so keys must hold all 36 characters, as GetKeyString ensures. A blank becomes an
// empty field.
KeyFields FieldsFor(const ShortcutTable& table, const std::string& keys) {
    KeyFields fields;
    for (int row = 0; row < kShortcutCommands; ++row) {
        char key = keys[static_cast<std::size_t>(table.dialogOrder[static_cast<std::size_t>(row)])];
        fields[static_cast<std::size_t>(row)] = key == ' ' ? std::string() : std::string(1, key);
    }
    return fields;
}

// The first character of a field (two bytes for a double-byte one), a blank when empty,
// letters in upper case.
std::string FirstCharacter(const std::string& field) {
    if (field.empty()) {
        return " ";
    }
    // Taken as unsigned because std::toupper is undefined for negative values other than EOF,
    // which a plain char above 0x7F could be.
    unsigned char lead = static_cast<unsigned char>(field[0]);
    // Both bytes are kept so that the notice in ShortcutDialog can show the whole character;
    // IsKeyCharacter then refuses it by its size.
    if (IsLeadByte(lead) && field.size() >= 2) {
        return field.substr(0, 2);
    }
    return std::string(1, static_cast<char>(std::toupper(lead)));
}

// Key by command, from the rows of the dialog.
KeyFields KeysByCommand(const ShortcutTable& table, const KeyFields& fields) {
    // The reverse of FieldsFor. Each command must occur once in dialogOrder: one left out would
    // keep an empty string here, not a blank, and would shift the later keys when they are joined.
    KeyFields keys;
    for (int row = 0; row < kShortcutCommands; ++row) {
        keys[static_cast<std::size_t>(table.dialogOrder[static_cast<std::size_t>(row)])] =
            FirstCharacter(fields[static_cast<std::size_t>(row)]);
    }
    return keys;
}

bool IsKeyCharacter(const std::string& key) {
    return key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])) != 0;
}

// Called only for a changed string, so confirming the dialog without a change does not mark the
// document as modified.
void StoreKeys(CLedgoraView& view, const ShortcutTable& table, const std::string& keys) {
    view.GetBook().GetDic().SetStringSetting(table.textSetting, keys);
    view.Doc().SetModifiedFlag(true);
    view.RequestFullRedraw();
}

struct DialogCommand {
    ViewCommand command;
    ShortcutScreen screen;
};

// Both the running of a command and its menu state look the screen up here, so they agree on which
// commands belong to the dialog.
constexpr std::array<DialogCommand, kShortcutScreens> kDialogCommands{{
    {ViewCommand::ShortcutKeysKinyu, kShortcutKinyu},
    {ViewCommand::ShortcutKeysSyukei, kShortcutSyukei},
    {ViewCommand::ShortcutKeysDicEdit, kShortcutDicEdit},
}};

std::optional<ShortcutScreen> ScreenOf(ViewCommand command) {
    for (const DialogCommand& entry : kDialogCommands) {
        if (entry.command == command) {
            return entry.screen;
        }
    }
    return std::nullopt;
}

}  // namespace

// Checks in command order, which may differ from the order of the dialog rows, so the fault
// reported need not be the topmost one on the screen.
std::string KeyStringFault(const KeyFields& keys) {
    for (const std::string& key : keys) {
        // Several commands may go without a key, so blanks must not be counted as duplicates.
        if (key == " ") {
            continue;
        }
        if (!IsKeyCharacter(key)) {
            return "英字/数字以外の文字("_j + key + ")があります。"_j;
        }
        // The count includes the key itself, hence more than 1. Typed "a" and "A" collide here,
        // since FirstCharacter has already put both in upper case.
        if (std::count(keys.begin(), keys.end(), key) > 1) {
            return "重複した英字/数字("_j + key + ")があります。"_j;
        }
    }
    return {};
}

void ShortcutDialog(CLedgoraView& view, const ShortcutTable& table) {
    std::string old = GetKeyString(view.GetBook().GetDic(), table);
    ShortcutDialogRequest request = RequestFor(table);
    KeyFields fields = FieldsFor(table, old);
    // The same fields go back into the dialog after a fault, so the user corrects the earlier
    // entries instead of starting again. Cancel ends the loop with nothing stored.
    while (view.Services().dialogs.EditShortcutKeys(request, fields)) {
        KeyFields keys = KeysByCommand(table, fields);
        if (std::string fault = KeyStringFault(keys); !fault.empty()) {
            view.Services().prompter.Notice(fault);
            continue;
        }
        // Every key that passed the check is one byte, so the joined string has one character per
        // command, and position n belongs to command n, as in the old string.
        std::string joined;
        for (const std::string& key : keys) {
            joined += key;
        }
        // The old string may be the table's defaults; if they are confirmed as they are, they are
        // not written to the document.
        if (joined != old) {
            StoreKeys(view, table, joined);
        }
        return;
    }
}

bool RunShortcutDialogCommand(CLedgoraView& view, ViewCommand command) {
    std::optional<ShortcutScreen> screen = ScreenOf(command);
    if (!screen) {
        return false;
    }
    // The enabled state implies that the screen has a table, which is what allows the pointer to
    // be dereferenced below.
    if (ShortcutDialogCommandState(view, command).value_or(CommandState{false, false}).enabled) {
        ShortcutDialog(view, *view.ShortcutTableOf(*screen));
    }
    // A disabled command still counts as handled, so true says only that the command was one of
    // the dialog's.
    return true;
}

// The entry and edit screens' keys are assigned from those two screens only.
std::optional<CommandState> ShortcutDialogCommandState(const CLedgoraView& view,
                                                       ViewCommand command) {
    std::optional<ShortcutScreen> screen = ScreenOf(command);
    if (!screen) {
        return std::nullopt;
    }
    bool bookScreen =
        view.ScreenModeNow() == kScreenKinyu || view.ScreenModeNow() == kScreenDicEdit;
    // The aggregation screen's keys can be assigned from any screen mode, provided that its table
    // is available.
    bool allowed = *screen == kShortcutSyukei || bookScreen;
    return CommandState{allowed && view.ShortcutTableOf(*screen) != nullptr, false};
}

}  // namespace ledgora
