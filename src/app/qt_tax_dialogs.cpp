// The two tax dialogs: radio buttons for one choice, a list for the business type.
#include "app/qt_tax_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace ledgora {
namespace {

// Builds two small modal dialogs from the labels in the request and returns the choices through
// the caller's variables. Both share the helper for the OK and Cancel buttons and the one for a
// group of radio buttons, where a button's id is its position in the list. The caller's values
// change only when OK was pressed and a radio button is checked; otherwise the result is false.
QDialogButtonBox* OkCancel(QDialog& dialog, const std::string& ok, const std::string& cancel) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ToQString(ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(ToQString(cancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// Radio buttons in a group box, named choice_0 … so tests can pick one.
QGroupBox* ChoiceGroup(const QString& title, const std::vector<std::string>& labels, int chosen,
                       QButtonGroup& group, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
        auto* button = new QRadioButton(ToQString(labels[index]), box);
        button->setObjectName(QString("choice_%1").arg(index));
        // A chosen index outside the list matches no button, so the group opens with nothing
        // checked.
        button->setChecked(index == chosen);
        // The index serves as the id, so checkedId() later gives the position in labels without a
        // search: the third label answers 2.
        group.addButton(button, index);
        layout->addWidget(button);
    }
    return box;
}

}  // namespace

bool RunZeiKubunDialog(const ZeiKubunDialogRequest& request, int& choice, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("zeiKubunDialog");
    dialog.setWindowTitle(ToQString(request.title));
    // The group only makes the buttons exclusive and reports the checked one; the group box owns
    // them.
    QButtonGroup group;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        ChoiceGroup(ToQString(request.prompt), request.choices, choice, group, &dialog));
    layout->addWidget(OkCancel(dialog, request.okLabel, request.cancelLabel));
    // checkedId() is -1 while nothing is checked, so OK without a choice counts as Cancel and -1
    // never reaches the caller.
    if (dialog.exec() != QDialog::Accepted || group.checkedId() < 0) {
        return false;
    }
    choice = group.checkedId();
    return true;
}

bool RunSyohizeiSettingsDialog(const SyohizeiSettingsDialogRequest& request,
                               SyohizeiSettingsDialogValues& values, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("syohizeiSettingsDialog");
    dialog.setWindowTitle(ToQString(request.title));
    // This group covers the methods only; the business type and the exempt box are read from their
    // own widgets.
    QButtonGroup methods;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(ChoiceGroup(ToQString(request.methodPrompt),
                                  {request.methods.begin(), request.methods.end()}, values.method,
                                  methods, &dialog));
    layout->addWidget(new QLabel(ToQString(request.businessTypePrompt), &dialog));
    auto* types = new QComboBox(&dialog);
    types->setObjectName("businessType");
    for (const std::string& label : request.businessTypes) {
        types->addItem(ToQString(label));
    }
    // Has to follow the loop, as an index can be selected only once its item exists. The items are
    // added in the order of the request, so the index is the same in both.
    types->setCurrentIndex(values.businessType);
    layout->addWidget(types);
    auto* exempt = new QCheckBox(ToQString(request.exemptLabel), &dialog);
    exempt->setObjectName("exempt");
    exempt->setChecked(values.exempt);
    layout->addWidget(exempt);
    layout->addWidget(OkCancel(dialog, request.okLabel, request.cancelLabel));
    if (dialog.exec() != QDialog::Accepted || methods.checkedId() < 0) {
        return false;
    }
    // All three values are replaced together, after the test above, so the caller never gets a
    // mixture of old and new ones. The order in the braces is method, business type, exempt.
    values = {methods.checkedId(), types->currentIndex(), exempt->isChecked()};
    return true;
}

}  // namespace ledgora
