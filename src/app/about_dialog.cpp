// Layout of the about box.
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/program_icon.h"
#include "app/qt_text.h"
#include "shell/shell_texts.h"

namespace ledgora {

// Builds the box as a row of icon and text above the OK button, with Qt's parent ownership freeing
// the widgets.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(ShellTexts::AboutTitle()));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIconPixmap(48));
    auto* line = new QLabel(ToQString(ShellTexts::AboutLine()), this);
    // The name lets the label be found with findChild.
    line->setObjectName("aboutLine");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Made without a parent, since addLayout below hands it to the outer layout.
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // Stretch 1 gives the text all spare width.
    row->addWidget(line, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

}  // namespace ledgora
