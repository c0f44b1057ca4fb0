// The unknown names of a journal import with their 登録 and mapping choices.
#include "app/import_unknown_names.h"

#include <QComboBox>
#include <QHeaderView>

#include "dic/dic.h"
#include "import/import_names.h"
#include "store/book.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

using namespace literals;

// The choices of an account, after "要確認のまま": its class for the registration, then the
// mapping to the item typed in 対応する項目.
constexpr const char* kKamokuChoices[] = {"要確認のまま",    "登録（資産）", "登録（負債）",
                                          "登録（資本）",    "登録（収益）", "登録（費用）",
                                          "既存の項目に対応"};
// Position 1 is the registration; Choose and AddName compare with that number directly.
constexpr const char* kTekiyoChoices[] = {"要確認のまま", "登録", "既存の項目に対応"};
// These are positions in the two lists above, where mapping comes last: index 6 of seven entries
// and index 2 of three. Adding or moving an entry means changing them as well.
constexpr int kKamokuMapChoice = 6;
constexpr int kTekiyoMapChoice = 2;

QTableWidgetItem* Fixed(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Removes just the edit flag, leaving the item selectable. Of the text cells, this leaves the
    // mapping column alone open to typing.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString NameText(const std::string& cp932) {
    return QString::fromStdString(ToUtf8(cp932));
}

// The choices kept for the names still listed.
NameChoices KeptChoices(const NameChoices& choices,
                        const std::vector<std::pair<std::string, bool>>& names, bool kamoku) {
    // The list mixes accounts and descriptions, and the same name can be unknown as both. The flag
    // is therefore checked along with the name, so that a choice is kept for the right kind.
    NameChoices kept;
    for (const auto& [name, isKamoku] : names) {
        if (auto found = choices.find(name); isKamoku == kamoku && found != choices.end()) {
            kept.insert(*found);
        }
    }
    return kept;
}

}  // namespace

UnknownNamesTable::UnknownNamesTable(const Book& book, QWidget* parent)
    : QTableWidget(0, 4, parent), book_(book) {
    setObjectName("unknownNames");
    setHorizontalHeaderLabels({QString::fromUtf8("種類"), QString::fromUtf8("辞書にない名前"),
                               QString::fromUtf8("扱い"), QString::fromUtf8("対応する項目")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // itemChanged also fires for items the table sets itself. filling_ separates those from the
    // user's typing, which alone may reach Map.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == kMapColumn) {
            Map(item->row(), item->text());
        }
    });
    hide();
}

// Lists accounts first, then descriptions, and rebuilds the rows if that list differs from the
// present one. A choice made here makes the window plan again, which calls back into this method;
// with an unchanged list the early return leaves the rows and their boxes in place.
void UnknownNamesTable::ShowNames(const ImportPlan& plan) {
    std::vector<std::pair<std::string, bool>> names;
    for (const std::string& name : plan.unknownKamoku) {
        names.emplace_back(name, true);
    }
    for (const std::string& name : plan.unknownTekiyo) {
        names.emplace_back(name, false);
    }
    if (names == names_) {
        return;  // the same list: the rows keep their choices
    }
    // Registrations and mappings of names no longer listed are dropped here, so a name that
    // reappears later starts again at 要確認のまま.
    NameRegistrations kept;
    for (const auto& [name, kamoku] : names) {
        if (kamoku && registrations_.kamoku.count(name) != 0) {
            kept.kamoku[name] = registrations_.kamoku[name];
        } else if (!kamoku && registrations_.tekiyo.count(name) != 0) {
            kept.tekiyo.insert(name);
        }
    }
    registrations_ = kept;
    kamokuChoices_ = KeptChoices(kamokuChoices_, names, true);
    tekiyoChoices_ = KeptChoices(tekiyoChoices_, names, false);
    // AddName appends to names_ as it adds rows. Clearing both together keeps names_[row] the name
    // of that row, which Choose and Map rely on.
    names_.clear();
    filling_ = true;
    setRowCount(0);
    for (const auto& [name, kamoku] : names) {
        AddName(name, kamoku);
    }
    filling_ = false;
    setVisible(!names_.empty());
}

// Appends one row and restores its choice from the kept registrations and mappings. It sets items,
// so it must run while filling_ is on.
void UnknownNamesTable::AddName(const std::string& name, bool kamoku) {
    int row = rowCount();
    insertRow(row);
    names_.emplace_back(name, kamoku);
    setItem(row, 0, Fixed(QString::fromUtf8(kamoku ? "科目" : "摘要")));
    setItem(row, 1, Fixed(NameText(name)));
    auto* choice = new QComboBox;
    choice->setObjectName(QString("nameChoice%1").arg(row + 1));
    for (const char* text :
         kamoku ? std::vector<const char*>(std::begin(kKamokuChoices), std::end(kKamokuChoices))
                : std::vector<const char*>(std::begin(kTekiyoChoices), std::end(kTekiyoChoices))) {
        choice->addItem(QString::fromUtf8(text));
    }
    const NameChoices& choices = kamoku ? kamokuChoices_ : tekiyoChoices_;
    auto mapped = choices.find(name);
    auto found = registrations_.kamoku.find(name);
    // A mapping is looked at before a registration; with neither, the box stays at its first
    // entry.
    if (mapped != choices.end()) {
        choice->setCurrentIndex(kamoku ? kKamokuMapChoice : kTekiyoMapChoice);
    } else if (kamoku && found != registrations_.kamoku.end()) {
        // The stored class doubles as the position in the list, so it selects the entry directly.
        choice->setCurrentIndex(found->second);
    } else if (!kamoku && registrations_.tekiyo.count(name) != 0) {
        choice->setCurrentIndex(1);
    }
    // activated reports the user's picks and not setCurrentIndex, so the calls that adjust the box
    // from code do not come back here. The captured row stays right because rows are only added at
    // the end or cleared all at once.
    connect(choice, &QComboBox::activated, this, [this, row](int index) { Choose(row, index); });
    setCellWidget(row, kChoiceColumn, choice);
    setItem(row, kMapColumn,
            new QTableWidgetItem(mapped == choices.end()
                                     ? QString()
                                     : NameText(book_.GetDic().GetAtStringByCode(mapped->second))));
}

// Records the choice and asks for a new plan. It sets the box itself so that a call from code
// shows the same as a pick by the user. For an account the old registration is erased first:
// choice 3 then stores class 3 for the name, while 0 and 6 store none.
void UnknownNamesTable::Choose(int row, int choice) {
    if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) {
        return;
    }
    const auto& [name, kamoku] = names_[static_cast<std::size_t>(row)];
    static_cast<QComboBox*>(cellWidget(row, kChoiceColumn))->setCurrentIndex(choice);
    if (kamoku) {
        registrations_.kamoku.erase(name);
        if (choice >= kClassAsset && choice <= kClassExpense) {
            registrations_.kamoku[name] = choice;  // the list's order is the classes' order
        }
    } else if (choice == 1) {
        registrations_.tekiyo.insert(name);
    } else {
        registrations_.tekiyo.erase(name);
    }
    NameChoices& choices = kamoku ? kamokuChoices_ : tekiyoChoices_;
    if (choice == (kamoku ? kKamokuMapChoice : kTekiyoMapChoice)) {
        // Until an item has been typed, the name has neither a registration nor a mapping, so the
        // plan made next still treats it as unknown. A name already mapped keeps its item and
        // needs no editor.
        if (choices.count(name) == 0) {
            editItem(item(row, kMapColumn));  // the item is typed next
        }
    } else {
        // Leaving or registering the name replaces a mapping of it.
        choices.erase(name);
        ShowMapped(row, QString());
    }
    emit ChoicesChanged();
}

// Maps the row's name to the item typed. An unknown item is refused, empty text removes the
// mapping, and a known item replaces both an earlier mapping and a registration.
void UnknownNamesTable::Map(int row, const QString& text) {
    if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) {
        return;
    }
    const auto& [name, kamoku] = names_[static_cast<std::size_t>(row)];
    NameChoices& choices = kamoku ? kamokuChoices_ : tekiyoChoices_;
    const Dic& dic = book_.GetDic();
    std::string typed = TrimName(FromUtf8(text.toStdString()));
    ImportNames names(dic);
    int code = typed.empty() ? 0
               : kamoku      ? names.KamokuByNameOrRenso(dic, typed)
                             : names.TekiyoByNameOrRenso(dic, typed);
    if (!typed.empty() && code == 0) {
        auto mapped = choices.find(name);
        // Puts back the item that was mapped before, or an empty cell. Since no choice has
        // changed, MappingRefused is sent without ChoicesChanged, and no new plan overwrites its
        // message.
        ShowMapped(row, mapped == choices.end() ? QString()
                                                : NameText(dic.GetAtStringByCode(mapped->second)));
        emit MappingRefused((kamoku ? "科目("_j : "摘要("_j) + typed + ")が辞書にありません。"_j);
        return;
    }
    auto* choice = static_cast<QComboBox*>(cellWidget(row, kChoiceColumn));
    if (code == 0) {
        choices.erase(name);
        // The box goes back to the first entry only if it stood on mapping; clearing an already
        // empty cell must not undo a registration.
        if (choice->currentIndex() == (kamoku ? kKamokuMapChoice : kTekiyoMapChoice)) {
            choice->setCurrentIndex(0);
        }
    } else {
        choices[name] = code;
        // A mapping replaces a registration of the same name.
        if (kamoku) {
            registrations_.kamoku.erase(name);
        } else {
            registrations_.tekiyo.erase(name);
        }
        choice->setCurrentIndex(kamoku ? kKamokuMapChoice : kTekiyoMapChoice);
    }
    // Shows the dictionary's own name, so an associative code typed by the user is replaced by the
    // item it found.
    ShowMapped(row, code == 0 ? QString() : NameText(dic.GetAtStringByCode(code)));
    emit ChoicesChanged();
}

// Without filling_, setText would fire itemChanged and run Map again on the text just written. The
// flag is left off afterwards, so do not call this from within the filling part of ShowNames.
void UnknownNamesTable::ShowMapped(int row, const QString& text) {
    filling_ = true;
    item(row, kMapColumn)->setText(text);
    filling_ = false;
}

}  // namespace ledgora
