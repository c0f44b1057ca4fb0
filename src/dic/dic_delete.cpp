// Deletion of items and of a group's members, guarded by the journal's and the templates' use.
#include "dic/dic_delete.h"

#include <string>

#include "dic/code_values.h"
#include "dic/dic.h"
#include "dic/dic_code_use.h"
#include "dic/dic_path.h"
#include "dic/dic_show_edit.h"
#include "dic/siwake_dic.h"
#include "platform/prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

std::string Parenthesised(const std::string& text) {
    return "(" + text + ")";
}

// The notice that refuses the deletion, or "" when the item may go.
std::string FindRefusal(const Dic& dic, int code, const DicCodeUse& use) {
    const std::string& name = dic.GetAtStringByCode(code);
    // Refused ahead of the usage checks, because DeleteCode's lower bound lets code 9 through;
    // codes 0 to 8 never get this far.
    if (code == kCodeKome) {
        return Parenthesised(name) + "は削除できません。"_j;
    }
    // Filled in by IsDicCodeFree when the code is in use, and then quoted in the notice.
    std::string dateText;
    if (!use.IsDicCodeFree(code, dateText)) {
        return Parenthesised(name) + "は"_j + dateText + "に使用しているので削除できません。"_j;
    }
    // Position 0 means that no template uses the code, so any other value names the template
    // quoted in the notice.
    if (int position = FindSiwakeUsingCode(dic, code)) {
        return Parenthesised(name) + "は仕訳辞書の"_j +
               Parenthesised(GetSiwake(dic, position).name) +
               "で使用しているので削除できません。"_j;
    }
    return {};
}

std::string GroupDeleteQuestion(const Dic& dic, int group, int count) {
    std::string text = "グループの項目の一括削除\n\n"_j + "グループ"_j +
                       Parenthesised(dic.GetAtStringByCode(group)) + "内の全項目"_j +
                       Parenthesised(std::to_string(count) + "個"_j) + "を一括削除します。"_j;
    if (group != dic.SiwakeDicCode()) {
        text += "但しすでに使用している項目は削除されずに残ります。"_j;
    }
    return text + "\n一括削除を開始しますか？"_j;
}

}  // namespace

// Checks everything before the first write, so a refused deletion leaves the dictionary as it was.
// The code space does not shrink: the code stays as a blank slot and the other codes keep their
// numbers.
bool DeleteCode(Dic& dic, int code, const DicCodeUse& use, bool show, Prompter& prompter) {
    // These codes fail without a notice even when show is set. The range test also has to come
    // first, since reading the name of a code above the highest is fatal.
    if (code <= kCodeSyokuti || code > dic.GetUpperBound()) {
        return false;
    }
    if (std::string refusal = FindRefusal(dic, code, use); !refusal.empty()) {
        if (show) {
            prompter.Notice(refusal);
        }
        return false;
    }
    // The raw setters below set no flags, so this call is what marks the dictionary modified and
    // its sequence dirty.
    dic.MarkChanged();
    RemoveFromAllShowLists(dic, code);
    // The empty name, class 0 and missing list are together what IsFreeCode tests in
    // dic_register.cpp; leaving one of them set would keep RegisterItem from reusing the code.
    dic.SetAtStringByCode(code, "");
    dic.SetAtSignedClassByCode(code, kClassBlank);
    dic.SetAtGroupParentByCode(code, 0);
    dic.SetAtCObByCode(code, std::nullopt);
    ForgetCodeValues(dic, code);
    return true;
}

void DeleteGroupMembers(Dic& dic, const DicPath& path, const DicCodeUse& use, Prompter& prompter) {
    // A snapshot, so that each deletion closing up the list cannot shift a member past the walk.
    ShowList members = dic.LocateArray(path);
    // Element 0 is the placeholder: a list of 4 elements has 3 members, at indices 1 to 3.
    int count = static_cast<int>(members.size()) - 1;
    int group = path.Current();
    if (!dic.IsGroupParentByCode(group)) {
        return;
    }
    // The second question is asked only after a Yes to the first, and a No to either deletes
    // nothing.
    if (!prompter.AskYesNo(GroupDeleteQuestion(dic, group, count)) ||
        !prompter.AskYesNo("削除した項目は復元できません。よろしいですね。"_j)) {
        return;
    }
    for (int index = count; index >= 1; --index) {
        // Nested groups are skipped along with their contents. With show false, a member still in
        // use is left in place without a notice and the walk goes on.
        if (!dic.IsGroupParentByCode(members[index])) {
            DeleteCode(dic, members[index], use, false, prompter);
        }
    }
}

}  // namespace ledgora
