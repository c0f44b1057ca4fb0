// Open and save dialogs over QFileDialog; the number, item and template dialogs of their own
// files.
#include "app/qt_dialogs.h"

#include <QFileDialog>

#include "app/qt_item_name_dialog.h"
#include "app/qt_list_choice_dialog.h"
#include "app/qt_number_dialog.h"
#include "app/qt_page_setup_dialog.h"
#include "app/qt_shortcut_dialog.h"
#include "app/qt_siwake_dialog.h"
#include "app/qt_siwake_list_dialog.h"
#include "app/qt_tax_dialogs.h"
#include "app/qt_text.h"
#include "shell/shell_texts.h"

namespace ledgora {

// Sits between the program's request types and the windows that show them. The two file dialogs
// run here, with texts and paths converted on the way in and out and a cancelled dialog returned
// as nothing; the others go on to their Run functions, with the prompter for those that take it.
// The parent is a function called for each dialog, so a dialog gets whichever window it returns at
// that moment. The prompter is held by reference and must outlive this object.
QtDialogs::QtDialogs(std::function<QWidget*()> parent, Prompter& prompter)
    : parent_(std::move(parent)), prompter_(prompter) {}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request) {
    // Qt separates the filters in one string by ";;" and starts with the first, here the request's
    // own type.
    QString filters =
        ToQString(request.filterLabel) + ";;" + ToQString(ShellTexts::AllFilesLabel());
    QString path = QFileDialog::getOpenFileName(parent_(), ToQString(request.title),
                                                PathToQString(request.proposedName), filters);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return QStringToPath(path);
}

// The dialog itself asks before an existing file is replaced.
std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request) {
    // The static getSaveFileName has no way to set a default suffix, so the dialog is built as an
    // object.
    QFileDialog dialog(parent_(), ToQString(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters{ToQString(request.filterLabel)};
    for (const std::string& filter : request.moreFilters) {
        filters.push_back(ToQString(filter));
    }
    dialog.setNameFilters(filters);
    // Qt adds the suffix only to a name typed without one: with "ldg", "books" becomes
    // "books.ldg".
    dialog.setDefaultSuffix(PathToQString(request.defaultSuffix));
    if (!request.folder.empty()) {
        dialog.setDirectory(PathToQString(request.folder));
    }
    dialog.selectFile(PathToQString(request.proposedName));
    // The empty list is ruled out here because front() below needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QStringToPath(dialog.selectedFiles().front());
}

std::optional<int> QtDialogs::AskInteger(const NumberDialogRequest& request) {
    return RunNumberDialog(request, prompter_, parent_());
}

// The values go on by reference, and RunItemNameDialog writes to them only after the dialog is
// accepted.
bool QtDialogs::EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) {
    return RunItemNameDialog(request, values, parent_());
}

bool QtDialogs::EditSiwake(const SiwakeDialogRequest& request, SiwakeDialogValues& values) {
    return RunSiwakeDialog(request, values, prompter_, parent_());
}

SiwakeListButton QtDialogs::ShowSiwakeList(const SiwakeListRequest& request,
                                           SiwakeListPlace& place) {
    return RunSiwakeListDialog(request, place, parent_());
}

bool QtDialogs::EditShortcutKeys(const ShortcutDialogRequest& request,
                                 std::array<std::string, kShortcutDialogRows>& keys) {
    return RunShortcutDialog(request, keys, parent_());
}

bool QtDialogs::EditPageSetup(PageSetupValues& values) {
    return RunPageSetupDialog(values, prompter_, parent_());
}

std::optional<std::size_t> QtDialogs::ChooseRow(const ListChoiceRequest& request) {
    return RunListChoiceDialog(request, parent_());
}

bool QtDialogs::ChooseZeiKubun(const ZeiKubunDialogRequest& request, int& choice) {
    return RunZeiKubunDialog(request, choice, parent_());
}

bool QtDialogs::EditSyohizeiSettings(const SyohizeiSettingsDialogRequest& request,
                                     SyohizeiSettingsDialogValues& values) {
    return RunSyohizeiSettingsDialog(request, values, parent_());
}

}  // namespace ledgora
