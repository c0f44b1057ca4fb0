// Associative codes (連想コード), kept in the text settings at 100 + code, and their upgrade.
#include "dic/dic.h"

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

// Files written before associative codes existed get each member's position as its code.
void Dic::UpgradeRensoCodes() {
    if (GetSetting(kSettingDataMark) != 0) {
        return;
    }
    SetSetting(kSettingDataMark, kDataMarkRenso);
    MarkChanged();
    for (int root : {kCodeKamokuRoot, kCodeTekiyoRoot}) {
        for (int index = 1; index <= GetShowUpperBound(root); ++index) {
            int member = GetShowAt(root, index);
            SetAtRensoStrByCode(member, std::to_string(index));
            if (!IsGroupParentByCode(member)) {
                continue;
            }
            for (int inner = 1; inner <= GetShowUpperBound(member); ++inner) {
                SetAtRensoStrByCode(GetShowAt(member, inner), std::to_string(inner));
            }
        }
    }
}

}  // namespace ledgora
