// Layout of the shortcut key dialog; the checks of the keys belong to the core.
#include "app/qt_shortcut_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/modal_focus.h"
#include "app/qt_text.h"

namespace ledgora {
namespace {

// Builds a grid of key fields and read-only descriptions, runs it modally and copies the keys back
// only on OK. The rows run down one column and then on to the next, each column taking two grid
// columns below a line of headings. The widest description is measured first, so that every
// description field gets the same minimum width.
constexpr int kRowsPerColumn = 12;
// The division drops a remainder: 36 rows give 3 columns, but 40 would also give 3, and rows 36 to
// 39 would stand in a fourth column without headings.
constexpr int kColumns = kShortcutDialogRows / kRowsPerColumn;

QLineEdit* KeyField(const std::string& key, int row, QWidget* parent) {
    auto* field = new QLineEdit(ToQString(key), parent);
    field->setObjectName(QString("key%1").arg(row));
    // Text longer than the limit is cut, so this also shortens a longer key passed in.
    field->setMaxLength(1);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("WW") + 12);
    return field;
}

// Wide enough for twelve full-width characters and for the longest description, so that no
// description is cut off.
QLineEdit* NameField(const std::string& name, int textWidth, QWidget* parent) {
    auto* field = new QLineEdit(ToQString(name), parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    int twelve = field->fontMetrics().horizontalAdvance(QString(12, QChar(0x3042)));
    field->setMinimumWidth(std::max(twelve, textWidth + 12));
    // Setting the text leaves the cursor at its end; going back to 0 shows the start of the
    // description if it doesn't fit.
    field->setCursorPosition(0);
    return field;
}

// Measures in pixels, not characters, as the letters differ in width; with no names the result is
// 0.
int WidestName(const ShortcutDialogRequest& request, const QFontMetrics& metrics) {
    int widest = 0;
    for (const std::string& name : request.names) {
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(name)));
    }
    return widest;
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
    // No field exists yet, so a temporary one supplies the font metrics the fields will use.
    int widest = WidestName(request, QLineEdit().fontMetrics());
    for (int row = 0; row < kShortcutDialogRows; ++row) {
        int column = row / kRowsPerColumn;
        int line = row % kRowsPerColumn + 1;
        auto index = static_cast<std::size_t>(row);
        // Tab follows the order of creation, so it runs down the keys of one column before the
        // next; the descriptions take no focus.
        fields[index] = KeyField(keys[index], row, &dialog);
        grid->addWidget(fields[index], line, column * 2);
        grid->addWidget(NameField(request.names[index], widest, &dialog), line, column * 2 + 1);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString(request.okLabel), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(ToQString(request.cancelLabel), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(ToQString(request.title), &dialog));
    layout->addLayout(grid);
    layout->addWidget(buttons);
    fields[0]->setFocus();
    if (ExecModal(dialog) != QDialog::Accepted) {
        return false;
    }
    // The dialog owns the fields and is still alive here, so their texts can be read after it has
    // closed. On Cancel this is not reached and keys stays as it was.
    for (std::size_t row = 0; row < fields.size(); ++row) {
        keys[row] = FromQString(fields[row]->text());
    }
    return true;
}

}  // namespace ledgora
