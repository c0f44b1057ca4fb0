// The clipboard steps of copy and paste and their failure messages.
#include "exchange/clipboard_transfer.h"

#include <optional>

#include "platform/prompter.h"
#include "text/cp932.h"

namespace ledgora {

// Turns failed clipboard steps into messages for the user. Copying counts as done only when no
// step failed, whereas pasting goes on whenever it got hold of a text, even if a failure is
// reported along with it. Both take the wording for a failure code from ClipboardFailureText.
std::string ClipboardFailureText(ClipboardFailure failure) {
    switch (failure) {
        case ClipboardFailure::Open:
            return "ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを開くことに失敗しました"_j;
        case ClipboardFailure::Empty:
            return "ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを空にすることに失敗しました"_j;
        case ClipboardFailure::SetData:
            return "ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞへﾃﾞｰﾀをｾｯﾄすることができませんでした"_j;
        case ClipboardFailure::Close:
            return "ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを閉じることができませんでした"_j;
        case ClipboardFailure::None:
            break;
    }
    // The switch has no default, so a value outside the enum also ends here with an empty text.
    return {};
}

bool PutOnClipboard(Clipboard& clipboard, const std::string& text, Prompter& prompter) {
    ClipboardFailure failure = clipboard.SetText(text);
    if (failure == ClipboardFailure::None) {
        return true;
    }
    prompter.Notice(ClipboardFailureText(failure));
    return false;
}

PasteResult PasteFromClipboard(Book& book, const PasteTarget& target, Clipboard& clipboard,
                               char separator, Prompter& prompter) {
    std::optional<std::string> text;
    ClipboardFailure failure = clipboard.GetText(text);
    if (failure == ClipboardFailure::Open) {
        prompter.Notice(ClipboardFailureText(failure));
        return {};
    }
    // Tells a missing text from an empty one: an empty string is still a value and goes on to
    // PasteLines.
    if (!text) {
        prompter.Notice("ClipboardData is NULL");
        return {};
    }
    PasteResult result = PasteLines(book, target, *text, separator, prompter);
    // The paste has already run, so a failure left over is only reported and the result is
    // returned unchanged.
    if (failure != ClipboardFailure::None) {
        prompter.Notice(ClipboardFailureText(failure));
    }
    return result;
}

}  // namespace ledgora
