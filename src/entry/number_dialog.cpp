// The number dialog refuses only text that is no integer; the range is checked here.
#include "entry/number_dialog.h"

#include <algorithm>
#include <array>

#include "platform/prompter.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Asks for one whole number whose wording and upper limit depend on its kind. AskNumber takes both
// from one table, builds the dialog once and shows it until the number fits or the user cancels.
struct NumberKindInfo {
    const char* label;
    int maximum;
};

constexpr std::array<NumberKindInfo, 3> kKinds{{
    {"決算日", 31},
    {"決算月", 12},
    {"西暦年号", 9999},
}};

const NumberKindInfo& InfoOf(int kind) {
    // A kind outside the table falls to the nearest entry, so 7 is read as 2 and -1 as 0, and the
    // index stays in range.
    return kKinds[static_cast<std::size_t>(std::clamp(kind, 0, 2))];
}

std::string RangeMessage(int maximum) {
    return "1から"_j + std::to_string(maximum) + "の間の数字を入力してください。"_j;
}

}  // namespace

NumberDialog::NumberDialog(const std::string& prompt, int initialValue) {
    request_.title = "Ledgora";
    request_.prompt = prompt;
    request_.initialValue = initialValue;
    request_.notInteger = "整数を入力してください。"_j;
    request_.okLabel = "OK";
    request_.cancelLabel = "ｷｬﾝｾﾙ"_j;
    request_.fontFace = "ＭＳ 明朝"_j;
    request_.fontPoints = 12;
}

int NumberKindMaximum(int kind) {
    return InfoOf(kind).maximum;
}

std::string NumberKindPrompt(int kind) {
    return FromUtf8(InfoOf(kind).label) + "を入力してください。"_j;
}

int AskNumber(ViewServices& services, int kind, int initialValue) {
    NumberDialog dialog(NumberKindPrompt(kind), initialValue);
    int maximum = NumberKindMaximum(kind);
    // Accepted numbers start at 1, so -1 can only mean Cancel.
    int result = -1;
    services.host.SetInputMethodOpen(false);
    for (;;) {
        std::optional<int> value = dialog.Show(services.dialogs);
        if (!value) {
            break;
        }
        if (*value >= 1 && *value <= maximum) {
            result = *value;
            break;
        }
        // The same request is shown again, so the box starts at initialValue once more and not at
        // the refused number.
        services.prompter.Notice(RangeMessage(maximum));
    }
    services.host.SetInputMethodOpen(false);
    return result;
}

}  // namespace ledgora
