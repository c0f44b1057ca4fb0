// The classes of characters the book cells accept.
#pragma once

#include "view/book_columns.h"

namespace ledgora {

// Characters as the view receives them: ASCII, or a half-width katakana byte.
enum InputChar : int {
    kCharBackspace = 8,
    kCharEnter = 13,
    kCharEscape = 27,
    kCharSpace = 32,
};

// Lower-case letters become upper case; everything else is kept.
int ToUpperInput(int character);

bool IsDigitChar(int character);
// "*", "+", "-", "/" and "=".
bool IsOperatorChar(int character);
// A digit, "A" to "Z" or a half-width katakana byte 0xA6..0xDF.
bool IsCodeChar(int character);
// Backspace, Enter, Esc and Space.
bool IsControlChar(int character);

// Account and description columns take associative codes.
bool TakesCodeChars(ColumnKind kind);

// The (upper-cased) character is taken by a cell of that kind.
bool IsAcceptedChar(int character, ColumnKind kind);

}  // namespace ledgora
