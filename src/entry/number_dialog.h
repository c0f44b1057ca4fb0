// The number dialog (133) and AskNumber: one whole number within the range of its kind.
#pragma once

#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace ledgora {

struct ViewServices;

enum NumberKind : int {
    kNumberSettlementDay = 0,    // 決算日, 1..31
    kNumberSettlementMonth = 1,  // 決算月, 1..12
    kNumberYear = 2,             // 西暦年号, 1..9999
};

// The dialog's model: its texts, and the number the box starts with.
class NumberDialog {
public:
    explicit NumberDialog(const std::string& prompt, int initialValue = 0);

    const NumberDialogRequest& Request() const { return request_; }
    // The typed number, or nothing on Cancel.
    std::optional<int> Show(Dialogs& dialogs) const { return dialogs.AskInteger(request_); }

private:
    NumberDialogRequest request_;
};

// The largest number a kind accepts.
int NumberKindMaximum(int kind);
// The kind's label + "を入力してください。".
std::string NumberKindPrompt(int kind);

// Asks until the number lies within 1..the kind's maximum; -1 on Cancel. The box starts at
// the initial value (the setting's current value where there is one). The input method stays
// off around the dialog.
int AskNumber(ViewServices& services, int kind, int initialValue = 0);

}  // namespace ledgora
