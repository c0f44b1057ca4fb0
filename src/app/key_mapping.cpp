// Mapping Qt keys and text onto the views' virtual keys and characters.
#include "app/key_mapping.h"

#include <QKeyEvent>

#include "app/qt_text.h"
#include "platform/view_host.h"

namespace ledgora {
namespace {

// X keyboard codes of the digit row 1..9, 0, for Shift+digit where the layout reports a symbol.
constexpr quint32 kFirstDigitScanCode = 10;
constexpr quint32 kLastDigitScanCode = 19;

}  // namespace

std::optional<int> VirtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            return kVkBack;
        case Qt::Key_Tab:
            return kVkTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kVkReturn;
        case Qt::Key_Escape:
            return kVkEscape;
        case Qt::Key_Space:
            return kVkSpace;
        case Qt::Key_PageUp:
            return kVkPrior;
        case Qt::Key_PageDown:
            return kVkNext;
        case Qt::Key_End:
            return kVkEnd;
        case Qt::Key_Home:
            return kVkHome;
        case Qt::Key_Left:
            return kVkLeft;
        case Qt::Key_Up:
            return kVkUp;
        case Qt::Key_Right:
            return kVkRight;
        case Qt::Key_Down:
            return kVkDown;
        default:
            break;
    }
    // Both key ranges run without gaps, so the distance from F1 carries over: F3 becomes kVkF1 +
    // 2. F10 and above have no virtual key here.
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F9) {
        return kVkF1 + (event.key() - Qt::Key_F1);
    }
    return std::nullopt;
}

std::optional<int> ShortcutKeyOf(const QKeyEvent& event) {
    // Qt marks keys of the number pad with a modifier of their own, which must not spoil the
    // comparison with Shift alone.
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::ShiftModifier) {
        return std::nullopt;
    }
    int key = event.key();
    // Qt's codes for these keys equal the ASCII characters, so the key is returned as it is.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    quint32 scan = event.nativeScanCode();
    if (scan >= kFirstDigitScanCode && scan <= kLastDigitScanCode) {
        // The 0 key lies after 9, so it needs its own case. Code 12 gives '1' + 12 - 10, which is
        // '3'.
        return scan == kLastDigitScanCode ? '0'
                                          : static_cast<int>('1' + scan - kFirstDigitScanCode);
    }
    return std::nullopt;
}

std::vector<int> ViewCharactersOf(const QString& text) {
    std::vector<int> characters;
    for (QChar c : text) {
        std::string bytes = FromQString(QString(c));
        // A character of two bytes, such as あ, is dropped. A "?" that did not come from a real
        // question mark stands for a character the code page lacks, and is dropped too.
        if (bytes.size() != 1 || (bytes == "?" && c != QChar(0x3F))) {
            continue;
        }
        unsigned char byte = static_cast<unsigned char>(bytes[0]);
        // Half-width ｱ arrives as 0xB1 and passes; single bytes outside both ranges do not.
        if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF)) {
            characters.push_back(byte);
        }
    }
    return characters;
}

}  // namespace ledgora
