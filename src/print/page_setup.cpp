// Page setup settings: text 15 the company name, numeric 14 the graph option, 20 to 23 the
// left, top, right and bottom margins.
#include "print/page_setup.h"

#include "dic/dic.h"
#include "store/book.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

// Carries the page setup between the dictionary's numbered settings and PageSetupValues, and runs
// the dialog that edits it. RunPageSetup reads the values, lets the dialog change them and stores
// them, marking the document modified only when something differed.
constexpr int kSettingCompany = 15;
constexpr int kSettingGraph = 14;
constexpr int kSettingMarginLeft = 20;
constexpr int kSettingMarginTop = 21;
constexpr int kSettingMarginRight = 22;
constexpr int kSettingMarginBottom = 23;

int Number(const Dic& dic, int index) {
    return static_cast<int>(dic.GetSetting(index));
}

void SetNumber(Dic& dic, int index, int value) {
    dic.SetSetting(index, static_cast<std::uint32_t>(value));
}

}  // namespace

PageSetupValues ReadPageSetup(const Dic& dic) {
    // The list fills the fields by position, so its order must follow the struct's. Any nonzero
    // graph setting counts as on.
    return {dic.GetStringSetting(kSettingCompany), Number(dic, kSettingGraph) != 0,
            Number(dic, kSettingMarginLeft),       Number(dic, kSettingMarginTop),
            Number(dic, kSettingMarginRight),      Number(dic, kSettingMarginBottom)};
}

bool StorePageSetup(Dic& dic, const PageSetupValues& values) {
    // The comparison uses values as read, so a graph setting of 2 equals true and is left alone
    // until another value changes.
    if (ReadPageSetup(dic) == values) {
        return false;
    }
    dic.SetStringSetting(kSettingCompany, values.company);
    SetNumber(dic, kSettingGraph, values.graph ? 1 : 0);
    SetNumber(dic, kSettingMarginLeft, values.left);
    SetNumber(dic, kSettingMarginTop, values.top);
    SetNumber(dic, kSettingMarginRight, values.right);
    SetNumber(dic, kSettingMarginBottom, values.bottom);
    return true;
}

PageMargins MarginsOf(const PageSetupValues& values) {
    return {values.left, values.top, values.right, values.bottom};
}

void RunPageSetup(CLedgoraDoc& doc, Dialogs& dialogs) {
    Dic& dic = doc.GetBook().GetDic();
    PageSetupValues values = ReadPageSetup(dic);
    // The order matters: when the dialog returns false, nothing is stored. Accepting unchanged
    // values leaves the modified flag untouched.
    if (dialogs.EditPageSetup(values) && StorePageSetup(dic, values)) {
        doc.SetModifiedFlag(true);
    }
}

}  // namespace ledgora
