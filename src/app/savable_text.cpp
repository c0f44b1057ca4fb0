// Characters outside code page 932 are refused where they are typed, not stored as "?".
#include "app/savable_text.h"

#include <QLineEdit>
#include <QMessageBox>

#include "app/modal_focus.h"
#include "app/qt_text.h"
#include "shell/shell_texts.h"

namespace ledgora {

// Tests typed text against code page 932 and keeps a dialog open while a field holds a character
// the page lacks. The test is a round trip: each code point is converted alone, and a result of
// "?" for anything but "?" itself marks it as lost. The dialog check runs this on its fields in
// order and leads the user to the first hit.
std::optional<QString> FirstUnsavableCharacter(const QString& text) {
    for (char32_t code : text.toUcs4()) {
        QString character = QString::fromUcs4(&code, 1);
        std::string utf8 = character.toStdString();
        if (utf8 != "?" && FromUtf8(utf8) == "?") {
            return character;
        }
    }
    return std::nullopt;
}

QString UnsavableCharacterMessage(const QString& character) {
    // Read as a whole code point, so that a surrogate pair gives one number: U+E9 prints as 00E9,
    // and 𠮷 as 20BB7.
    QString code =
        QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, '0');
    return QString::fromUtf8(
               "「%1」（U+%2）はデータファイルに保存できない文字です。"
               "別の文字に置き換えてください。")
        .arg(character, code);
}

bool AcceptSavableTexts(QWidget* dialog, const std::vector<QLineEdit*>& fields) {
    for (QLineEdit* field : fields) {
        std::optional<QString> character = FirstUnsavableCharacter(field->text());
        if (!character) {
            continue;
        }
        QMessageBox box(QMessageBox::Information, ToQString(ShellTexts::AppName()),
                        UnsavableCharacterMessage(*character), QMessageBox::Ok, dialog);
        box.setObjectName("unsavableCharacter");
        ExecModal(box);
        field->setFocus();
        // Position and length both count UTF-16 units, so 𠮷 is selected with length 2.
        field->setSelection(static_cast<int>(field->text().indexOf(*character)),
                            static_cast<int>(character->size()));
        return false;
    }
    return true;
}

}  // namespace ledgora
