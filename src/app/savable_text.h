// Typed text that a data file can hold: code page 932 has no code for some characters.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace ledgora {

// The first character of the text that code page 932 cannot hold, or nothing.
std::optional<QString> FirstUnsavableCharacter(const QString& text);

// "「𠮷」（U+20BB7）は…": the refusal of the character.
QString UnsavableCharacterMessage(const QString& character);

// Checks the fields of a dialog before it closes with OK: on the first character a data file
// cannot hold, shows the refusal, selects the character in its field and returns false.
bool AcceptSavableTexts(QWidget* dialog, const std::vector<QLineEdit*>& fields);

}  // namespace ledgora
