// Registration and renaming: trimmed names, unique within a class, in a bounded code space.
#include "dic/dic_register.h"

#include <algorithm>
#include <cstdlib>

#include "dic/code_values.h"
#include "dic/dic.h"
#include "platform/prompter.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

// A code a deletion left behind: no name, class 0 and no shown list.
bool IsFreeCode(const Dic& dic, int code) {
    return dic.GetAtSignedClassByCode(code) == kClassBlank && dic.GetAtCObByCode(code) == nullptr &&
           dic.GetAtStringByCode(code).empty();
}

// The lowest free code, or the code after the highest.
int FindRegisterCode(const Dic& dic) {
    // Starts at 1 because code 0 stands for no item, and RegisterItem returns 0 for failure.
    for (int code = 1; code <= dic.GetUpperBound(); ++code) {
        if (IsFreeCode(dic, code)) {
            return code;
        }
    }
    // Nothing grows here; the caller checks the limit and then appends the code.
    return dic.GetUpperBound() + 1;
}

}  // namespace

int FreeRegisterCodes(const Dic& dic) {
    // Counts codes that can still be appended, then adds the blank ones already present: with a
    // limit of 25 and a highest code of 20, 5 plus the free codes among 1 to 20. The clamp covers
    // a code space already past the limit.
    int free = std::max(0, kMaxRegisterCode - dic.GetUpperBound());
    for (int code = 1; code <= std::min(dic.GetUpperBound(), kMaxRegisterCode); ++code) {
        free += IsFreeCode(dic, code);
    }
    return free;
}

// Returns the item's code, or 0 after a notice. A name already present in the class yields the
// existing code and changes nothing, so callers cannot tell from the result whether an item was
// created.
int RegisterItem(Dic& dic, const std::string& name, int dicClass, Prompter& prompter) {
    std::string trimmed = TrimName(name);
    if (trimmed.empty()) {
        prompter.Notice("空白は登録できません。"_j);
        return 0;
    }
    // A group parent stores its class negated, so -5 and 5 ask for the same class, and a new item
    // starts as an ordinary one rather than a group.
    dicClass = std::abs(dicClass);
    if (int existing = dic.FindCodeByNameAndClass(trimmed, dicClass)) {
        return existing;
    }
    int code = FindRegisterCode(dic);
    if (code > kMaxRegisterCode) {
        prompter.Notice("項目数が限界"_j + std::to_string(kMaxItemCount) +
                        "を超えるので登録できません。"_j);
        return 0;
    }
    // A reused code lies within the space and needs no growth. With highest code 20 and no free
    // slot, the code is 21 and the space must grow before the setters can address it.
    if (code > dic.GetUpperBound()) {
        dic.AppendCode();
    }
    dic.SetAtStringByCode(code, trimmed);
    dic.SetAtSignedClassByCode(code, dicClass);
    dic.SetAtGroupParentByCode(code, 0);
    dic.SetAtCObByCode(code, std::nullopt);
    ForgetCodeValues(dic, code);
    // Needed because the raw setters above leave the modified flags alone.
    dic.MarkChanged();
    return code;
}

bool RenameItem(Dic& dic, int code, const std::string& newName, Prompter& prompter) {
    std::string trimmed = TrimName(newName);
    if (trimmed.empty()) {
        prompter.Notice("空白は登録できません。"_j);
        return false;
    }
    // Keeps built-in codes 0 to 8 from being renamed, and must come before the class lookup below,
    // which is fatal for a code above the highest.
    if (code <= kCodeSyokuti || code > dic.GetUpperBound()) {
        return false;
    }
    // Uses the absolute class, so a group and an ordinary item of one class cannot share a name.
    if (dic.FindCodeByNameAndClass(trimmed, dic.GetAtClassByCode(code)) != 0) {
        prompter.Notice("(" + trimmed + ")" +
                        "は項目名がすでに使われているものと重複するので変更できません。"_j);
        return false;
    }
    dic.SetAtStringByCode(code, trimmed);
    dic.MarkChanged();
    return true;
}

}  // namespace ledgora
