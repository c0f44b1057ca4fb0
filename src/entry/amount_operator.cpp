// Operators chain calculations: each one settles the number before it.
#include "entry/amount_operator.h"

#include <string>

#include "entry/amount_commit.h"
#include "entry/input_buffer_check.h"
#include "entry/kinyu_cursor.h"
#include "view/ledgora_view.h"

namespace ledgora {

void OperatorKey(CLedgoraView& view, int op) {
    std::string& buffer = view.State().inputBuffer;
    bool settles = op == '=';
    if (AmountDigits(buffer).empty()) {
        buffer = settles ? std::string() : std::string(1, static_cast<char>(op));
    } else if (CommitAmount(view) && !settles) {
        // After a failed commit the buffer stays empty, as CommitAmount has cleared it.
        buffer = std::string(1, static_cast<char>(op));
    }
    RedrawCursorCell(view);
}

}  // namespace ledgora
