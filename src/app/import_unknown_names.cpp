// The unknown names of a journal import with their 登録 choices.
#include "app/import_unknown_names.h"

#include <QComboBox>
#include <QHeaderView>

#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The choices of an account, after "要確認のまま": its class for the registration.
constexpr const char* kKamokuChoices[] = {"要確認のまま", "登録（資産）", "登録（負債）",
                                          "登録（資本）", "登録（収益）", "登録（費用）"};
constexpr const char* kTekiyoChoices[] = {"要確認のまま", "登録"};

QTableWidgetItem* Fixed(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

UnknownNamesTable::UnknownNamesTable(QWidget* parent) : QTableWidget(0, 3, parent) {
    setObjectName("unknownNames");
    setHorizontalHeaderLabels({QString::fromUtf8("種類"), QString::fromUtf8("辞書にない名前"),
                               QString::fromUtf8("扱い")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    hide();
}

void UnknownNamesTable::ShowNames(const ImportPlan& plan) {
    std::vector<std::pair<std::string, bool>> names;
    for (const std::string& name : plan.unknownKamoku) {
        names.emplace_back(name, true);
    }
    for (const std::string& name : plan.unknownTekiyo) {
        names.emplace_back(name, false);
    }
    if (names == names_) {
        return;  // the same list: the combo boxes keep their choices
    }
    names_.clear();
    setRowCount(0);
    NameRegistrations kept;
    for (const auto& [name, kamoku] : names) {
        AddName(name, kamoku);
        if (kamoku && registrations_.kamoku.count(name) != 0) {
            kept.kamoku[name] = registrations_.kamoku[name];
        } else if (!kamoku && registrations_.tekiyo.count(name) != 0) {
            kept.tekiyo.insert(name);
        }
    }
    registrations_ = kept;
    setVisible(!names_.empty());
}

void UnknownNamesTable::AddName(const std::string& name, bool kamoku) {
    int row = rowCount();
    insertRow(row);
    names_.emplace_back(name, kamoku);
    setItem(row, 0, Fixed(QString::fromUtf8(kamoku ? "科目" : "摘要")));
    setItem(row, 1, Fixed(QString::fromStdString(ToUtf8(name))));
    auto* choice = new QComboBox;
    choice->setObjectName(QString("nameChoice%1").arg(row + 1));
    for (const char* text :
         kamoku ? std::vector<const char*>(std::begin(kKamokuChoices), std::end(kKamokuChoices))
                : std::vector<const char*>(std::begin(kTekiyoChoices), std::end(kTekiyoChoices))) {
        choice->addItem(QString::fromUtf8(text));
    }
    auto found = registrations_.kamoku.find(name);
    if (kamoku && found != registrations_.kamoku.end()) {
        choice->setCurrentIndex(found->second);
    } else if (!kamoku && registrations_.tekiyo.count(name) != 0) {
        choice->setCurrentIndex(1);
    }
    connect(choice, &QComboBox::activated, this, [this, row](int index) { Choose(row, index); });
    setCellWidget(row, 2, choice);
}

void UnknownNamesTable::Choose(int row, int choice) {
    if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) {
        return;
    }
    const auto& [name, kamoku] = names_[static_cast<std::size_t>(row)];
    static_cast<QComboBox*>(cellWidget(row, 2))->setCurrentIndex(choice);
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
    emit RegistrationsChanged();
}

}  // namespace ledgora
