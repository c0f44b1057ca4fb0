// Layout of the item name dialogs; the controls a request leaves without text are left out.
#include "app/qt_item_name_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/prompt_line_edit.h"
#include "app/qt_text.h"
#include "app/savable_text.h"
#include "app/screen_font.h"

namespace ledgora {
namespace {

// The class buttons of dialog 130, one of them chosen.
QButtonGroup* AddClassButtons(const ItemNameDialogRequest& request, int chosen, QVBoxLayout& layout,
                              QDialog& dialog) {
    layout.addWidget(PromptLineEdit(request.classPrompt, &dialog));
    // The group draws nothing; it makes the buttons exclusive and maps them to numbers. The dialog
    // owns it.
    auto* group = new QButtonGroup(&dialog);
    for (int i = 0; i < kItemDialogClasses; ++i) {
        auto* button = new QRadioButton(ToQString(request.classLabels[i]), &dialog);
        button->setObjectName(QString("class%1").arg(i));
        // A chosen number outside the range checks no button, and checkedId then gives -1 until
        // the user picks one.
        button->setChecked(i == chosen);
        // The id is the class index, so checkedId can be stored as the class button without a
        // lookup.
        group->addButton(button, i);
        layout.addWidget(button);
    }
    return group;
}

}  // namespace

bool RunItemNameDialog(const ItemNameDialogRequest& request, ItemNameValues& values,
                       QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("itemNameDialog");
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setFont(DialogFont(request.fontFace, request.fontPoints));
    auto* layout = new QVBoxLayout(&dialog);

    QButtonGroup* classes = nullptr;
    if (!request.classPrompt.empty()) {
        classes = AddClassButtons(request, values.classButton, *layout, dialog);
    }
    QCheckBox* group = nullptr;
    if (!request.groupLabel.empty()) {
        group = new QCheckBox(ToQString(request.groupLabel), &dialog);
        group->setObjectName("group");
        group->setChecked(values.group);
        layout->addWidget(group);
    }
    layout->addWidget(PromptLineEdit(request.namePrompt, &dialog));
    auto* name = new QLineEdit(ToQString(values.name), &dialog);
    name->setObjectName("name");
    auto* renso = new QLineEdit(ToQString(values.renso), &dialog);
    renso->setObjectName("renso");
    auto* fields = new QFormLayout;
    fields->addRow(name);
    fields->addRow(ToQString(request.rensoLabel), renso);
    layout->addLayout(fields);
    if (!request.zeiKubunLabel.empty() && request.openZeiKubun) {
        auto* zeiKubun = new QPushButton(ToQString(request.zeiKubunLabel), &dialog);
        zeiKubun->setObjectName("zeiKubun");
        zeiKubun->setAutoDefault(false);
        QObject::connect(zeiKubun, &QPushButton::clicked, &dialog, request.openZeiKubun);
        layout->addWidget(zeiKubun);
    }

    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString(request.okLabel), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(ToQString(request.cancelLabel), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name, renso] {
        if (AcceptSavableTexts(&dialog, {name, renso})) {
            dialog.accept();
        }
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    name->setFocus();

    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    values.name = FromQString(name->text());
    values.renso = FromQString(renso->text());
    if (classes != nullptr) {
        values.classButton = std::max(0, classes->checkedId());
    }
    if (group != nullptr) {
        values.group = group->isChecked();
    }
    return true;
}

}  // namespace ledgora
