// Layout of the shortcut key dialog; the checks of the keys belong to the core.
#include "app/qt_shortcut_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace ledgora {
namespace {

// Lays out the shortcut keys as a grid of key and name fields and reads the keys back on OK. Each
// column of the dialog takes two grid columns, key then name, under headings in grid row 0. The
// array of field pointers follows the order of the request's names and the caller's keys, so one
// index serves both building and reading back. Cancel returns before the keys are touched.
constexpr int kRowsPerColumn = 12;
// 36 rows give 3. The division has to come out even, since a partly filled last column would get
// no headings.
constexpr int kColumns = kShortcutDialogRows / kRowsPerColumn;

QLineEdit* KeyField(const std::string& key, int row, QWidget* parent) {
    auto* field = new QLineEdit(ToQString(key), parent);
    field->setObjectName(QString("key%1").arg(row));
    // Text already longer than the limit is cut here, and OK then reads back the cut text.
    field->setMaxLength(1);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("WW") + 12);
    return field;
}

QLineEdit* NameField(const std::string& name, QWidget* parent) {
    auto* field = new QLineEdit(ToQString(name), parent);
    field->setReadOnly(true);
    // Tab moves from one key field to the next and passes over the names.
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(12, QChar(0x3042))));
    return field;
}

void AddHeadings(QGridLayout* grid, const ShortcutDialogRequest& request, QWidget* parent) {
    for (int column = 0; column < kColumns; ++column) {
        grid->addWidget(new QLabel(ToQString(request.keyHeading), parent), 0, column * 2);
        grid->addWidget(new QLabel(ToQString(request.nameHeading), parent), 0, column * 2 + 1);
    }
}

}  // namespace

bool RunShortcutDialog(const ShortcutDialogRequest& request,
                       std::array<std::string, kShortcutDialogRows>& keys, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("shortcutDialog");
    dialog.setWindowTitle(ToQString(request.caption));
    auto* grid = new QGridLayout;
    AddHeadings(grid, request, &dialog);
    std::array<QLineEdit*, kShortcutDialogRows> fields{};
    for (int row = 0; row < kShortcutDialogRows; ++row) {
        int column = row / kRowsPerColumn;
        int line = row % kRowsPerColumn + 1;
        auto index = static_cast<std::size_t>(row);
        fields[index] = KeyField(keys[index], row, &dialog);
        grid->addWidget(fields[index], line, column * 2);
        grid->addWidget(NameField(request.names[index], &dialog), line, column * 2 + 1);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString(request.okLabel), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(ToQString(request.cancelLabel), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(ToQString(request.title), &dialog));
    // The grid was made without a parent; from here on the dialog's layout owns it.
    layout->addLayout(grid);
    layout->addWidget(buttons);
    fields[0]->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    for (std::size_t row = 0; row < fields.size(); ++row) {
        keys[row] = FromQString(fields[row]->text());
    }
    return true;
}

}  // namespace ledgora
