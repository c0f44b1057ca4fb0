// Modal dialogs the core asks for: files, one whole number, one dictionary item, templates,
// shortcut keys, the consumption tax dialogs.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/siwake_dialogs.h"
#include "platform/tax_dialogs.h"

namespace ledgora {

struct FileDialogRequest {
    std::string title;         // code page 932; empty: the platform's own title
    std::string proposedName;  // a path in the file system's encoding
    std::string filterLabel;   // code page 932, as "Ledgor Files (*.ldg)"
    // The filters a save dialog offers after filterLabel, in the same form.
    std::vector<std::string> moreFilters = {};
    // Where the dialog starts (file system encoding); empty: where proposedName points.
    std::string folder = {};
    // The extension a name typed without one receives, as "csv"; empty: none.
    std::string defaultSuffix = {};
};

// The number dialog (133): a prompt line and one whole-number box starting at the value.
// Texts are code page 932; the box refuses text that is not an integer with the message
// notInteger and stays open.
struct NumberDialogRequest {
    std::string title;
    std::string prompt;
    int initialValue = 0;
    std::string notInteger;
    std::string okLabel;
    std::string cancelLabel;
    std::string fontFace;
    int fontPoints = 0;
};

// The item name dialogs: 130 (account root: class buttons, group box), 134 (description
// root: group box) and 137 (inside a group, or changing an item: name and code only).
constexpr int kItemDialogKamoku = 130;
constexpr int kItemDialogTekiyo = 134;
constexpr int kItemDialogPlain = 137;
constexpr int kItemDialogClasses = 5;

// What the form shows, top to bottom; empty texts belong to controls the dialog lacks.
struct ItemNameDialogRequest {
    int dialogId = kItemDialogPlain;
    std::string title;
    std::string classPrompt;                                  // 130
    std::array<std::string, kItemDialogClasses> classLabels;  // 130, one choice
    std::string groupLabel;                                   // 130 and 134, a check box
    std::string namePrompt;
    std::string rensoLabel;
    // 137 when changing an item that can carry a tax category: a button that opens the
    // item's 税区分 dialog while this one stays open; empty label: no button.
    std::string zeiKubunLabel = {};
    std::function<void()> openZeiKubun = {};
    std::string okLabel;
    std::string cancelLabel;
    std::string fontFace;
    int fontPoints = 0;
};

// The values the item dialogs exchange; read back only on OK.
struct ItemNameValues {
    std::string name;
    std::string renso;
    int classButton = 0;  // 130: the chosen class button, 0..4
    bool group = false;   // 130 and 134: the group check box
};

// The shortcut key dialog: a title line over rows of a one-character key field and a
// read-only description, under two column headings. Texts are code page 932.
constexpr int kShortcutDialogRows = 36;
struct ShortcutDialogRequest {
    std::string caption;
    std::string title;
    std::string keyHeading;
    std::string nameHeading;
    std::array<std::string, kShortcutDialogRows> names;
    std::string okLabel;
    std::string cancelLabel;
};

// The values of the page setup dialog (135): company name, graph option, margins in mm.
struct PageSetupValues {
    std::string company;  // code page 932
    bool graph = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageSetupValues&) const = default;
};

// A list to choose one row from: a prompt over a table of rows under their headings.
// Texts are code page 932.
struct ListChoiceRequest {
    std::string title;
    std::string prompt;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string okLabel;
    std::string cancelLabel;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;

    // The dialogs below answer Cancel unless a service offers them, so a service that only
    // needs file dialogs stays small.

    // The whole number typed, or nothing on Cancel.
    virtual std::optional<int> AskInteger(const NumberDialogRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // Shows the values and lets them be edited; true on OK, with the values read back.
    virtual bool EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) {
        (void)request;
        (void)values;
        return false;
    }
    // Dialog 132 over the values; true on OK, with the values read back.
    virtual bool EditSiwake(const SiwakeDialogRequest& request, SiwakeDialogValues& values) {
        (void)request;
        (void)values;
        return false;
    }
    // The modal template list; the button that closed it, with place updated.
    virtual SiwakeListButton ShowSiwakeList(const SiwakeListRequest& request,
                                            SiwakeListPlace& place) {
        (void)request;
        (void)place;
        return SiwakeListButton::End;
    }
    // Shows the key fields (each one character or empty) and lets them be edited; true on OK,
    // with the fields read back as typed.
    virtual bool EditShortcutKeys(const ShortcutDialogRequest& request,
                                  std::array<std::string, kShortcutDialogRows>& keys) {
        (void)request;
        (void)keys;
        return false;
    }
    // Shows the page setup and lets it be edited; true on OK, with the values read back.
    virtual bool EditPageSetup(PageSetupValues& values) {
        (void)values;
        return false;
    }
    // The chosen row of the list, or nothing on Cancel.
    virtual std::optional<std::size_t> ChooseRow(const ListChoiceRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // The 税区分 dialog; true on OK, with the chosen index read back.
    virtual bool ChooseZeiKubun(const ZeiKubunDialogRequest& request, int& choice) {
        (void)request;
        (void)choice;
        return false;
    }
    // The tax settings dialog; true on OK, with the values read back.
    virtual bool EditSyohizeiSettings(const SyohizeiSettingsDialogRequest& request,
                                      SyohizeiSettingsDialogValues& values) {
        (void)request;
        (void)values;
        return false;
    }
};

}  // namespace ledgora
