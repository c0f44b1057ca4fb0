// Edits of the ordered shown lists through which the dictionaries are displayed.
#include "dic/dic_show_edit.h"

#include <algorithm>
#include <cstdint>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "platform/fatal.h"
#include "platform/prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Keeps shown lists in a form where index 0 is a placeholder, so a member's 1-based position is
// also its vector index and the count is the size less one. The edits that take a path find their
// list through LocateArray, check or limit the position against that count, and mark the document
// changed just before they alter it.
int MemberCount(const ShowList& list) {
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// Position of the code among the members, 0 when it is none of them.
int FindMember(const ShowList& list, int code) {
    if (list.empty()) {
        return 0;
    }
    auto found = std::find(list.begin() + 1, list.end(), code);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

void RemoveFromAllShowLists(Dic& dic, int code) {
    for (int owner = 1; owner <= dic.GetUpperBound(); ++owner) {
        ShowList* list = dic.GetAtCObByCode(owner);
        // An empty list has no placeholder to step over, so begin() + 1 is formed only after this
        // test.
        if (list != nullptr && !list->empty()) {
            // Starting behind the placeholder keeps index 0 in place, and repeats of the code go
            // in the same pass.
            list->erase(std::remove(list->begin() + 1, list->end(), code), list->end());
        }
    }
}

void SetGroupParent(Dic& dic, int code, int parent) {
    dic.SetAtGroupParentByCode(code, dic.IsGroupParentByCode(parent) ? parent : 0);
}

int InsertAtCodeInShow(Dic& dic, const DicPath& path, int position, int code) {
    if (code < kCodeKome || code > dic.GetUpperBound()) {
        Fatal("Dic:InsertAtCodeInShow:InvalidCode");
    }
    ShowList& list = dic.LocateArray(path);
    if (list.empty()) {
        list.push_back(0);  // the placeholder every shown list starts with
    }
    // Inserting a code that is already a member leaves the list and the modified flags untouched.
    if (int existing = FindMember(list, code)) {
        return existing;
    }
    // Index 0 is the placeholder, so nothing is inserted before position 1.
    position = std::clamp(position, 1, MemberCount(list) + 1);
    dic.MarkChanged();
    // With three members, position 2 moves the second and third up by one; position 9 has been cut
    // to 4, which appends.
    list.insert(list.begin() + position, static_cast<std::uint16_t>(code));
    return position;
}

void RemoveAtInShow(Dic& dic, const DicPath& path, int position) {
    ShowList& list = dic.LocateArray(path);
    if (position < 1 || position > MemberCount(list)) {
        return;
    }
    dic.MarkChanged();
    list.erase(list.begin() + position);
}

bool MoveInShow(Dic& dic, const DicPath& path, int target, int source, Prompter& prompter) {
    ShowList& list = dic.LocateArray(path);
    int count = MemberCount(list);
    if (target < 1 || target > count || source < 1 || source > count) {
        prompter.Notice("項目の表示範囲の外へは移動できません。"_j);
        return false;
    }
    dic.MarkChanged();
    std::uint16_t member = list[source];
    list.erase(list.begin() + source);
    // Moving 1 to 3 in A, B, C gives B, C, A, and 3 to 1 gives C, A, B. After the erase, a target
    // equal to the old count is exactly end().
    list.insert(list.begin() + target, member);
    return true;
}

}  // namespace ledgora
