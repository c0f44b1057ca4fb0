// Associative codes (連想コード), kept in the text settings at 100 + code, and their upgrade.
#include "dic/dic.h"

#include <set>
#include <string>

#include "platform/fatal.h"

namespace ledgora {

void Dic::SetAtRensoStrByCode(int code, const std::string& text) {
    RequireCode(code, "0 > Dic:SetAtRensoStrByCode > UB");
    SetStringSetting(kRensoSettingBase + code, text);
    MarkChanged();
}

std::string Dic::GetAtRensoStrByCode(int code) const {
    if (code < 0) {
        Fatal("0 > Dic:GetAtRensoStrByCode");
    }
    return GetStringSetting(kRensoSettingBase + code);
}

int Dic::GetAtRensoIndexByParentByStr(int parent, const std::string& text) const {
    RequireCode(parent, "0 > Dic:GetAtRensoIndexByParentByStr > UB");
    if (text.empty()) {
        return 0;
    }
    for (int index = 1; index <= GetShowUpperBound(parent); ++index) {
        if (GetAtRensoStrByCode(GetShowAt(parent, index)) == text) {
            return index;
        }
    }
    return 0;
}

// Gives the members of one shown list without an associative code their position, unless
// another member of the list already holds that text; a code the user typed is never replaced.
void Dic::UpgradeRensoList(int owner) {
    std::set<std::string> taken;
    for (int index = 1; index <= GetShowUpperBound(owner); ++index) {
        taken.insert(GetAtRensoStrByCode(GetShowAt(owner, index)));
    }
    for (int index = 1; index <= GetShowUpperBound(owner); ++index) {
        int member = GetShowAt(owner, index);
        std::string position = std::to_string(index);
        if (GetAtRensoStrByCode(member).empty() && taken.insert(position).second) {
            SetAtRensoStrByCode(member, position);
        }
    }
}

// Files written before associative codes existed get each member's position as its code.
void Dic::UpgradeRensoCodes() {
    if (GetSetting(kSettingDataMark) != 0) {
        return;
    }
    SetSetting(kSettingDataMark, kDataMarkRenso);
    MarkChanged();
    for (int root : {kCodeKamokuRoot, kCodeTekiyoRoot}) {
        UpgradeRensoList(root);
        for (int index = 1; index <= GetShowUpperBound(root); ++index) {
            int member = GetShowAt(root, index);
            if (IsGroupParentByCode(member)) {
                UpgradeRensoList(member);
            }
        }
    }
}

}  // namespace ledgora
