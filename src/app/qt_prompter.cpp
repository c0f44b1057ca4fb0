// Message boxes through QMessageBox, titled with the program's name.
#include "app/qt_prompter.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/qt_text.h"
#include "shell/shell_texts.h"

namespace ledgora {
namespace {

// Shows modal message boxes and turns the button pressed into the answer the caller expects.
// Notices, yes/no and save questions share one helper that returns the standard button; the free
// choice builds its own box, because its buttons have no standard codes. The parent is fetched
// anew for each box.
int Ask(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Information, ToQString(ShellTexts::AppName()), ToQString(text),
                    buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

}  // namespace

QtPrompter::QtPrompter(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

void QtPrompter::Notice(const std::string& text) {
    Ask(parent_(), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPrompter::AskYesNo(const std::string& text) {
    return Ask(parent_(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

SaveAnswer QtPrompter::AskSave(const std::string& text) {
    int answer = Ask(parent_(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        return SaveAnswer::Yes;
    }
    // Whatever is neither Yes nor No counts as Cancel, so closing the box neither saves nor
    // discards.
    return answer == QMessageBox::No ? SaveAnswer::No : SaveAnswer::Cancel;
}

int QtPrompter::AskChoice(const std::string& text, const std::vector<std::string>& buttons) {
    QMessageBox box(QMessageBox::Question, ToQString(ShellTexts::AppName()), ToQString(text),
                    QMessageBox::NoButton, parent_());
    std::vector<QPushButton*> added;
    for (const std::string& button : buttons) {
        added.push_back(box.addButton(ToQString(button), QMessageBox::ActionRole));
    }
    if (!added.empty()) {
        box.setDefaultButton(added.front());
        // Qt finds no escape button by itself among several action buttons, so the last one is
        // named as the answer to Escape.
        box.setEscapeButton(added.back());
    }
    box.exec();
    // The result of exec() doesn't identify custom buttons, so the clicked one is found by its
    // pointer.
    for (std::size_t index = 0; index < added.size(); ++index) {
        if (box.clickedButton() == added[index]) {
            return static_cast<int>(index);
        }
    }
    // No match gives the last index, as Escape does; an empty list gives -1.
    return static_cast<int>(buttons.size()) - 1;
}

}  // namespace ledgora
