// Layout of dialog 132 and the check of its amount box.
#include "app/qt_siwake_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modal_focus.h"
#include "app/qt_text.h"
#include "app/savable_text.h"
#include "app/screen_font.h"
#include "platform/prompter.h"
#include "shell/shell_texts.h"

namespace ledgora {
namespace {

// Shows a template's debit and credit items with editable amount, name, code and explanation, and
// lets OK through only when the entries pass their checks. The OK handler checks the texts first,
// then the amount; a failure puts the focus on a field to correct and leaves the dialog open. The
// amount is stored by that handler, the other values after the dialog has closed. Cancel leaves
// the caller's values untouched.
enum Item { kDebitKamoku, kDebitTekiyo, kCreditKamoku, kCreditTekiyo };

QLineEdit* ReadOnlyLine(const std::string& text, const QString& name, QWidget* parent) {
    auto* line = new QLineEdit(ToQString(text), parent);
    line->setObjectName(name);
    line->setReadOnly(true);
    // Without focus the field is skipped by Tab, which then visits only what can be changed.
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

QLineEdit* EditLine(const std::string& text, const QString& name, QWidget* parent) {
    auto* line = new QLineEdit(ToQString(text), parent);
    line->setObjectName(name);
    return line;
}

// One side's account and description rows from the row on, with the 記入 box it returns.
QCheckBox* AddSide(QGridLayout& grid, int row, const SiwakeDialogRequest& request, int kamoku,
                   bool kinyu, const QString& side, QDialog& dialog) {
    // Relies on each side's description item following its account item in the enum. For the
    // credit side, kamoku is 2 and row is 3, so item 2 goes to row 3 and item 3 to row 4.
    for (int item : {kamoku, kamoku + 1}) {
        QString kind = item == kamoku ? "Kamoku" : "Tekiyo";
        int at = row + item - kamoku;
        grid.addWidget(new QLabel(ToQString(request.itemLabels[item]), &dialog), at, 0);
        grid.addWidget(ReadOnlyLine(request.itemNames[item], side + kind, &dialog), at, 1);
    }
    auto* box = new QCheckBox(ToQString(request.kinyuLabel), &dialog);
    box->setObjectName(side + "Kinyu");
    box->setChecked(kinyu);
    // The box stands beside the description row, the second of the side.
    grid.addWidget(box, row + 1, 2);
    return box;
}

// The explanation, like the one-line fields, holds only what a data file can.
bool AcceptSavableSetumei(QDialog& dialog, QPlainTextEdit& field) {
    // The explanation is a multi-line widget, so it is checked here and not together with the line
    // edits. A false result tells the OK handler to stop.
    std::optional<QString> character = FirstUnsavableCharacter(field.toPlainText());
    if (!character) {
        return true;
    }
    QMessageBox::information(&dialog, ToQString(ShellTexts::AppName()),
                             UnsavableCharacterMessage(*character));
    field.setFocus();
    return false;
}

// The whole number typed; nothing, after the refusal, for text that is none or out of range.
std::optional<double> ReadAmount(const SiwakeDialogRequest& request, const QString& text,
                                 Prompter& prompter) {
    bool ok = false;
    // Blanks around the number are allowed. Empty text and digits with group separators, such as
    // 1,000, fail the conversion and get the not-a-number message.
    double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        prompter.Notice(request.notNumber);
        return std::nullopt;
    }
    // Both limits are themselves allowed: with a range of 0 to 100, 100 passes and 101 is refused.
    if (value < request.minAmount || value > request.maxAmount) {
        prompter.Notice(request.outOfRange);
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool RunSiwakeDialog(const SiwakeDialogRequest& request, SiwakeDialogValues& values,
                     Prompter& prompter, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("siwakeDialog");
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setFont(DialogFont(request.fontFace, request.fontPoints));
    auto* grid = new QGridLayout;
    auto label = [&](int row, const std::string& text) {
        grid->addWidget(new QLabel(ToQString(text), &dialog), row, 0);
    };
    QCheckBox* debitKinyu =
        AddSide(*grid, 0, request, kDebitKamoku, values.debitKinyu, "debit", dialog);
    label(2, request.amountLabel);
    auto* amount = EditLine({}, "amount", &dialog);
    // Format f with no decimals writes 1500000 in full, where the default format would give
    // 1.5e+06.
    amount->setText(QString::number(values.amount, 'f', 0));
    amount->setAlignment(Qt::AlignRight);
    grid->addWidget(amount, 2, 1);
    // The grid rows are fixed by hand: debit 0 and 1, amount 2, credit 3 and 4, then name, code
    // and explanation in 5 to 7. A new row means renumbering those below it.
    QCheckBox* creditKinyu =
        AddSide(*grid, 3, request, kCreditKamoku, values.creditKinyu, "credit", dialog);
    label(5, request.nameLabel);
    auto* name = EditLine(values.name, "name", &dialog);
    grid->addWidget(name, 5, 1, 1, 2);
    label(6, request.rensoLabel);
    auto* renso = EditLine(values.renso, "renso", &dialog);
    grid->addWidget(renso, 6, 1, 1, 2);
    label(7, request.setumeiLabel);
    auto* setumei = new QPlainTextEdit(ToQString(values.setumei), &dialog);
    setumei->setObjectName("setumei");
    // Tab would otherwise insert a tab character and keep the user in this field.
    setumei->setTabChangesFocus(true);
    grid->addWidget(setumei, 7, 1, 1, 2);

    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString(request.okLabel), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(ToQString(request.cancelLabel), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK is not connected straight to accept(), since that would close the dialog before the
    // checks. The handler captures locals by reference, which works because the dialog runs and
    // ends inside this function.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (!AcceptSavableTexts(&dialog, {name, renso}) ||
            !AcceptSavableSetumei(dialog, *setumei)) {
            return;
        }
        std::optional<double> typed = ReadAmount(request, amount->text(), prompter);
        if (!typed) {
            amount->setFocus();
            amount->selectAll();
            return;
        }
        // Stored only after every check has passed, directly before closing, so a refused attempt
        // doesn't change the amount.
        values.amount = *typed;
        dialog.accept();
    });
    name->setFocus();
    if (ExecModal(dialog) != QDialog::Accepted) {
        return false;
    }
    // These are read once, after acceptance; the widgets live until the dialog goes out of scope
    // at the end of the function.
    values.debitKinyu = debitKinyu->isChecked();
    values.creditKinyu = creditKinyu->isChecked();
    values.name = FromQString(name->text());
    values.renso = FromQString(renso->text());
    values.setumei = FromQString(setumei->toPlainText());
    return true;
}

}  // namespace ledgora
