// The dialogs of the program: Qt's own (translated) file dialogs, the number, item, template
// and shortcut dialogs.
#pragma once

#include <functional>

#include "platform/dialogs.h"

class QWidget;

namespace ledgora {

class Prompter;

class QtDialogs : public Dialogs {
public:
    // The number dialog's refusal goes through the prompter, as every message box does.
    QtDialogs(std::function<QWidget*()> parent, Prompter& prompter);

    // Offers the request's file type and all files.
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    // Asks before replacing an existing file.
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<int> AskInteger(const NumberDialogRequest& request) override;
    bool EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) override;
    bool EditSiwake(const SiwakeDialogRequest& request, SiwakeDialogValues& values) override;
    SiwakeListButton ShowSiwakeList(const SiwakeListRequest& request,
                                    SiwakeListPlace& place) override;
    bool EditShortcutKeys(const ShortcutDialogRequest& request,
                          std::array<std::string, kShortcutDialogRows>& keys) override;
    bool EditPageSetup(PageSetupValues& values) override;
    std::optional<std::size_t> ChooseRow(const ListChoiceRequest& request) override;
    bool ChooseZeiKubun(const ZeiKubunDialogRequest& request, int& choice) override;
    bool EditSyohizeiSettings(const SyohizeiSettingsDialogRequest& request,
                              SyohizeiSettingsDialogValues& values) override;

private:
    std::function<QWidget*()> parent_;
    Prompter& prompter_;
};

}  // namespace ledgora
