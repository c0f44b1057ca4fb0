// A QTableWidget of read-only rows under a prompt, with OK and Cancel.
#include "app/qt_list_choice_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace ledgora {
namespace {

QTableWidget* RowTable(const ListChoiceRequest& request, QWidget* parent) {
    auto* table = new QTableWidget(static_cast<int>(request.rows.size()),
                                   static_cast<int>(request.headings.size()), parent);
    QStringList headings;
    for (const std::string& heading : request.headings) {
        headings.push_back(ToQString(heading));
    }
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t row = 0; row < request.rows.size(); ++row) {
        for (std::size_t column = 0; column < request.rows[row].size(); ++column) {
            table->setItem(static_cast<int>(row), static_cast<int>(column),
                           new QTableWidgetItem(ToQString(request.rows[row][column])));
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    if (!request.rows.empty()) {
        table->selectRow(0);
    }
    return table;
}

}  // namespace

std::optional<std::size_t> RunListChoiceDialog(const ListChoiceRequest& request, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(ToQString(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(ToQString(request.prompt), &dialog);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    QTableWidget* table = RowTable(request, &dialog);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString(request.okLabel), QDialogButtonBox::AcceptRole);
    buttons->addButton(ToQString(request.cancelLabel), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    dialog.resize(520, 320);
    if (dialog.exec() != QDialog::Accepted || table->currentRow() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(table->currentRow());
}

}  // namespace ledgora
