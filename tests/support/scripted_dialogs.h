// The program's modal dialogs answered from queues, with every request kept for assertions.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "text/cp932.h"

namespace ledgora::testing {

// What is typed and chosen in an item name dialog before OK.
struct ItemAnswer {
    // Leaves the class button the dialog was opened with.
    static constexpr int kProposedClass = 0;

    std::string name;  // UTF-8
    std::string renso = {};
    // The class, 1 to 5 as the class buttons run (5 is 費用); only dialog 130 reads it.
    int dicClass = kItemDialogClasses;
    bool group = false;  // only dialogs 130 and 134 read it
};

// What is typed and ticked in the template dialog before OK (texts in UTF-8).
struct SiwakeAnswer {
    std::string name;
    std::string renso = {};
    double amount = 0;
    bool debitKinyu = false;
    bool creditKinyu = false;
    std::string setumei = {};
};

// How the template list window is left: the button, the view and the selected row (-1 none)
// it closes with, and the first row shown (-1: as the window opened).
struct SiwakeListAnswer {
    SiwakeListButton button = SiwakeListButton::End;
    int selectedRow = -1;
    int viewMode = kSiwakeListViewSetumei;
    int topRow = -1;
};

// Files, whole numbers, item names, templates, shortcut keys and page setups each answer from
// their own queue, where std::nullopt stands for Cancel; a dialog with nothing queued throws,
// naming the dialog.
class ScriptedDialogs : public Dialogs {
public:
    struct FileAsked {
        std::string kind;  // "open" or "save"
        FileDialogRequest request;
    };

    void AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void AnswerNumber(std::optional<int> value) { numbers_.push_back(value); }
    void AnswerItem(std::optional<ItemAnswer> answer) { items_.push_back(std::move(answer)); }
    void AnswerSiwake(std::optional<SiwakeAnswer> answer) { siwakes_.push_back(std::move(answer)); }
    void AnswerSiwakeList(SiwakeListAnswer answer) { lists_.push_back(answer); }
    // The shortcut dialog's key fields by row (UTF-8) at OK, or std::nullopt for Cancel.
    using ShortcutFields = std::array<std::string, kShortcutDialogRows>;
    void AnswerShortcuts(std::optional<ShortcutFields> fields) {
        shortcuts_.push_back(std::move(fields));
    }
    // The row chosen in a list dialog, or std::nullopt for Cancel.
    void AnswerRow(std::optional<std::size_t> row) { rows_.push_back(row); }
    void AnswerPageSetup(std::optional<PageSetupValues> values) {
        pageSetups_.push_back(std::move(values));
    }

    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
        return NextFile("open", request);
    }
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
        return NextFile("save", request);
    }

    std::optional<int> AskInteger(const NumberDialogRequest& request) override {
        numberRequests.push_back(request);
        if (numbers_.empty()) {
            throw std::logic_error("unexpected number dialog: " + ToUtf8(request.prompt));
        }
        std::optional<int> value = numbers_.front();
        numbers_.pop_front();
        return value;
    }

    bool EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) override {
        itemRequests.push_back(request);
        itemOpened.push_back(values);
        if (items_.empty()) {
            throw std::logic_error("unexpected item dialog " + std::to_string(request.dialogId) +
                                   ": " + ToUtf8(request.namePrompt));
        }
        std::optional<ItemAnswer> answer = items_.front();
        items_.pop_front();
        if (!answer) {
            return false;
        }
        values.name = FromUtf8(answer->name);
        values.renso = FromUtf8(answer->renso);
        if (answer->dicClass != ItemAnswer::kProposedClass) {
            values.classButton = answer->dicClass - 1;
        }
        values.group = answer->group;
        return true;
    }

    bool EditSiwake(const SiwakeDialogRequest& request, SiwakeDialogValues& values) override {
        siwakeRequests.push_back(request);
        siwakeOpened.push_back(values);
        if (siwakes_.empty()) {
            throw std::logic_error("unexpected template dialog: " + ToUtf8(values.name));
        }
        std::optional<SiwakeAnswer> answer = siwakes_.front();
        siwakes_.pop_front();
        if (!answer) {
            return false;
        }
        values = SiwakeDialogValues{answer->amount,          answer->debitKinyu,
                                    answer->creditKinyu,     FromUtf8(answer->name),
                                    FromUtf8(answer->renso), FromUtf8(answer->setumei)};
        return true;
    }

    SiwakeListButton ShowSiwakeList(const SiwakeListRequest& request,
                                    SiwakeListPlace& place) override {
        listRequests.push_back(request);
        listOpened.push_back(place);
        if (listWindow) {
            return listWindow(request, place);
        }
        if (lists_.empty()) {
            throw std::logic_error("unexpected template list");
        }
        SiwakeListAnswer answer = lists_.front();
        lists_.pop_front();
        place.viewMode = answer.viewMode;
        place.selectedRow = answer.selectedRow;
        if (answer.topRow >= 0) {
            place.topRow = answer.topRow;
        }
        return answer.button;
    }

    bool EditShortcutKeys(const ShortcutDialogRequest& request, ShortcutFields& keys) override {
        shortcutRequests.push_back(request);
        shortcutOpened.push_back(keys);
        if (shortcutDialog) {
            return shortcutDialog(request, keys);
        }
        if (shortcuts_.empty()) {
            throw std::logic_error("unexpected shortcut dialog: " + ToUtf8(request.title));
        }
        std::optional<ShortcutFields> answer = shortcuts_.front();
        shortcuts_.pop_front();
        if (!answer) {
            return false;
        }
        for (std::size_t row = 0; row < keys.size(); ++row) {
            keys[row] = FromUtf8((*answer)[row]);
        }
        return true;
    }

    bool EditPageSetup(PageSetupValues& values) override {
        pageSetupOpened.push_back(values);
        if (pageSetups_.empty()) {
            throw std::logic_error("unexpected page setup dialog");
        }
        std::optional<PageSetupValues> answer = pageSetups_.front();
        pageSetups_.pop_front();
        if (answer) {
            values = *answer;
        }
        return answer.has_value();
    }

    std::optional<std::size_t> ChooseRow(const ListChoiceRequest& request) override {
        rowRequests.push_back(request);
        if (rows_.empty()) {
            throw std::logic_error("unexpected list dialog: " + ToUtf8(request.title));
        }
        std::optional<std::size_t> row = rows_.front();
        rows_.pop_front();
        return row;
    }

    bool ChooseZeiKubun(const ZeiKubunDialogRequest& request, int& choice) override {
        if (!zeiKubunDialog) {
            throw std::logic_error("unexpected tax category dialog");
        }
        return zeiKubunDialog(request, choice);
    }

    bool EditSyohizeiSettings(const SyohizeiSettingsDialogRequest& request,
                              SyohizeiSettingsDialogValues& values) override {
        if (!syohizeiSettingsDialog) {
            throw std::logic_error("unexpected tax settings dialog");
        }
        return syohizeiSettingsDialog(request, values);
    }

    bool AllAnswered() const {
        return files_.empty() && numbers_.empty() && items_.empty() && siwakes_.empty() &&
               lists_.empty() && pageSetups_.empty() && shortcuts_.empty() && rows_.empty();
    }

    std::vector<FileAsked> fileRequests;
    std::vector<NumberDialogRequest> numberRequests;
    std::vector<ItemNameDialogRequest> itemRequests;
    std::vector<ItemNameValues> itemOpened;  // the values each item dialog opened with
    std::vector<SiwakeDialogRequest> siwakeRequests;
    std::vector<SiwakeDialogValues> siwakeOpened;
    std::vector<SiwakeListRequest> listRequests;
    std::vector<SiwakeListPlace> listOpened;
    // When set, the template list is this window instead of the queue (the real one, in the
    // GUI tests).
    std::function<SiwakeListButton(const SiwakeListRequest&, SiwakeListPlace&)> listWindow;
    std::vector<ShortcutDialogRequest> shortcutRequests;
    std::vector<ShortcutFields> shortcutOpened;  // the key fields each shortcut dialog showed
    // When set, the shortcut dialog is this one (the real window's) instead of the queue.
    std::function<bool(const ShortcutDialogRequest&, ShortcutFields&)> shortcutDialog;
    std::vector<PageSetupValues> pageSetupOpened;
    std::vector<ListChoiceRequest> rowRequests;
    // The tax dialogs: the function a test gives (the real window's, in the GUI tests).
    std::function<bool(const ZeiKubunDialogRequest&, int&)> zeiKubunDialog;
    std::function<bool(const SyohizeiSettingsDialogRequest&, SyohizeiSettingsDialogValues&)>
        syohizeiSettingsDialog;

private:
    std::optional<std::string> NextFile(const char* kind, const FileDialogRequest& request) {
        fileRequests.push_back({kind, request});
        if (files_.empty()) {
            throw std::logic_error(std::string("unexpected file dialog: ") + kind);
        }
        std::optional<std::string> path = files_.front();
        files_.pop_front();
        return path;
    }

    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<int>> numbers_;
    std::deque<std::optional<ItemAnswer>> items_;
    std::deque<std::optional<SiwakeAnswer>> siwakes_;
    std::deque<SiwakeListAnswer> lists_;
    std::deque<std::optional<ShortcutFields>> shortcuts_;
    std::deque<std::optional<PageSetupValues>> pageSetups_;
    std::deque<std::optional<std::size_t>> rows_;
};

// Item dialogs scripted as typed: a 0-based class button, where -1 leaves the proposed one.
class ScriptedEditDialogs : public ScriptedDialogs {
public:
    // Typed values in UTF-8.
    void Ok(std::string_view name, std::string_view renso = {}, int classButton = -1,
            bool group = false) {
        int dicClass = classButton < 0 ? ItemAnswer::kProposedClass : classButton + 1;
        AnswerItem(ItemAnswer{std::string(name), std::string(renso), dicClass, group});
    }
    void Cancel() { AnswerItem(std::nullopt); }
};

}  // namespace ledgora::testing
