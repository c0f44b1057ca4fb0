// Character classes of typed input.
#include "view/input_chars.h"

namespace ledgora {

// Sorts character codes into classes with plain range tests and joins them in IsAcceptedChar, the
// test for one cell. Codes are compared as they come, so letters have to pass through ToUpperInput
// first: 'a' fails IsCodeChar, 'A' passes.
int ToUpperInput(int character) {
    if (character >= 'a' && character <= 'z') {
        return character - 'a' + 'A';
    }
    return character;
}

bool IsDigitChar(int character) {
    return character >= '0' && character <= '9';
}

bool IsOperatorChar(int character) {
    switch (character) {
        case '*':
        case '+':
        case '-':
        case '/':
        case '=':
            return true;
        default:
            return false;
    }
}

bool IsCodeChar(int character) {
    return IsDigitChar(character) || (character >= 'A' && character <= 'Z') ||
           (character >= 0xA6 && character <= 0xDF);
}

bool IsControlChar(int character) {
    return character == kCharBackspace || character == kCharEnter || character == kCharEscape ||
           character == kCharSpace;
}

bool TakesCodeChars(ColumnKind kind) {
    return kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo;
}

// Digits, operators and control characters, Space included, pass for every kind. The kind matters
// just for the rest: 'A' is taken for Kamoku.
bool IsAcceptedChar(int character, ColumnKind kind) {
    if (IsDigitChar(character) || IsOperatorChar(character) || IsControlChar(character)) {
        return true;
    }
    return TakesCodeChars(kind) && IsCodeChar(character);
}

}  // namespace ledgora
