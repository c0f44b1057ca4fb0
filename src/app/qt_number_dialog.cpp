// Layout and the integer check of the number dialog.
#include "app/qt_number_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modal_focus.h"
#include "app/prompt_line_edit.h"
#include "app/qt_text.h"
#include "app/screen_font.h"
#include "platform/prompter.h"

namespace ledgora {
std::optional<int> RunNumberDialog(const NumberDialogRequest& request, Prompter& prompter,
                                   QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("numberDialog");
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setFont(DialogFont(request.fontFace, request.fontPoints));
    auto* number = new QLineEdit(QString::number(request.initialValue), &dialog);
    number->setObjectName("number");
    number->selectAll();
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString(request.okLabel), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(ToQString(request.cancelLabel), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(PromptLineEdit(request.prompt, &dialog));
    layout->addWidget(number);
    layout->addWidget(buttons);

    std::optional<int> result;
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        bool ok = false;
        int value = number->text().trimmed().toInt(&ok);
        if (!ok) {
            prompter.Notice(request.notInteger);
            number->setFocus();
            number->selectAll();
            return;
        }
        result = value;
        dialog.accept();
    });
    number->setFocus();
    return ExecModal(dialog) == QDialog::Accepted ? result : std::nullopt;
}

}  // namespace ledgora
