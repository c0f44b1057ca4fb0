// Reads of the shown list and the names the edit operations ask about.
#include "dicedit/dic_edit_target.h"

#include <string>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "dic/siwake_text.h"
#include "store/book.h"

namespace ledgora {

// Answers questions about the list at the top of the panel's path, reading the book's dictionary
// afresh on each call, so a position is good only until the list or the path changes.
bool IsSiwakeDicShown(const DicEditTarget& target) {
    int siwake = target.book.GetDic().SiwakeDicCode();
    // Without the test for 0, a path whose top is 0 would pass for the template group.
    return siwake != 0 && target.path.Current() == siwake;
}

std::string DisplayNameOf(const DicEditTarget& target, int code) {
    const std::string& name = target.book.GetDic().GetAtStringByCode(code);
    if (!IsSiwakeDicShown(target)) {
        return name;
    }
    SiwakeFields fields = DecodeSiwakeText(name);
    // A text that does not decode has both fields empty, so the result is an empty name.
    return fields.name.empty() ? fields.renso : fields.name;
}

int MemberAt(const DicEditTarget& target, int position) {
    if (position < 1 || position > MemberCount(target)) {
        return 0;
    }
    return target.book.GetDic().GetShowAt(target.path.Current(), position);
}

int MemberCount(const DicEditTarget& target) {
    return target.book.GetDic().GetShowUpperBound(target.path.Current());
}

}  // namespace ledgora
