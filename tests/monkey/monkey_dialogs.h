// The program's own dialogs, except that a file dialog never reaches the file system at large:
// it is cancelled or answered with a file in the run's folder.
#pragma once

#include <functional>
#include <string>

#include "app/qt_dialogs.h"
#include "app/qt_prompter.h"
#include "dice.h"

namespace ledgora::monkey {

class MonkeyDialogs : public Dialogs {
public:
    MonkeyDialogs(std::function<QWidget*()> parent, Dice& dice, std::string folder);

    // Cancelled, or a bank statement written for the occasion.
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    // Cancelled, or a new file in the run's folder.
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

    std::optional<int> AskInteger(const NumberDialogRequest& request) override {
        return real_.AskInteger(request);
    }
    bool EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) override {
        return real_.EditItemName(request, values);
    }
    bool EditSiwake(const SiwakeDialogRequest& request, SiwakeDialogValues& values) override {
        return real_.EditSiwake(request, values);
    }
    SiwakeListButton ShowSiwakeList(const SiwakeListRequest& request,
                                    SiwakeListPlace& place) override {
        return real_.ShowSiwakeList(request, place);
    }
    bool EditShortcutKeys(const ShortcutDialogRequest& request,
                          std::array<std::string, kShortcutDialogRows>& keys) override {
        return real_.EditShortcutKeys(request, keys);
    }
    bool EditPageSetup(PageSetupValues& values) override { return real_.EditPageSetup(values); }
    std::optional<std::size_t> ChooseRow(const ListChoiceRequest& request) override {
        return real_.ChooseRow(request);
    }
    bool ChooseZeiKubun(const ZeiKubunDialogRequest& request, int& choice) override {
        return real_.ChooseZeiKubun(request, choice);
    }
    bool EditSyohizeiSettings(const SyohizeiSettingsDialogRequest& request,
                              SyohizeiSettingsDialogValues& values) override {
        return real_.EditSyohizeiSettings(request, values);
    }

private:
    std::string NewFile(const std::string& suffix);

    QtPrompter prompter_;
    QtDialogs real_;
    Dice& dice_;
    std::string folder_;
    int files_ = 0;
};

}  // namespace ledgora::monkey
