// Page setup settings: text 15 the company name, numeric 14 the graph option, 20 to 23 the
// left, top, right and bottom margins.
#include "output/page_setup.h"

#include "dic/book_settings.h"
#include "dic/dic.h"
#include "store/book.h"
#include "store/ledgora_doc.h"

namespace ledgora {
namespace {

// Moves the page setup between the dictionary's settings and a plain PageSetupValues. RunPageSetup
// reads a copy, lets the dialog edit it and passes it to StorePageSetup, which writes only on a
// difference. The margins also go out through MarginsOf.
int Number(const Dic& dic, Setting setting) {
    return static_cast<int>(BookSettings(dic).Get(setting));
}

void SetNumber(Dic& dic, Setting setting, int value) {
    SetSetting(dic, setting, static_cast<std::uint32_t>(value));
}

}  // namespace

PageSetupValues ReadPageSetup(const Dic& dic) {
    return {BookSettings(dic).Text(TextSetting::CompanyName),
            Number(dic, Setting::PrintGraphs) != 0,
            Number(dic, Setting::MarginLeft),
            Number(dic, Setting::MarginTop),
            Number(dic, Setting::MarginRight),
            Number(dic, Setting::MarginBottom)};
}

bool StorePageSetup(Dic& dic, const PageSetupValues& values) {
    if (ReadPageSetup(dic) == values) {
        return false;
    }
    dic.SetStringSetting(static_cast<int>(TextSetting::CompanyName), values.company);
    SetNumber(dic, Setting::PrintGraphs, values.graph ? 1 : 0);
    SetNumber(dic, Setting::MarginLeft, values.left);
    SetNumber(dic, Setting::MarginTop, values.top);
    SetNumber(dic, Setting::MarginRight, values.right);
    SetNumber(dic, Setting::MarginBottom, values.bottom);
    return true;
}

PageMargins MarginsOf(const PageSetupValues& values) {
    return {values.left, values.top, values.right, values.bottom};
}

void RunPageSetup(CLedgoraDoc& doc, Dialogs& dialogs) {
    Dic& dic = doc.GetBook().GetDic();
    PageSetupValues values = ReadPageSetup(dic);
    // The order matters: on Cancel the second call is not made, so the dictionary and the modified
    // flag stay as they were.
    if (dialogs.EditPageSetup(values) && StorePageSetup(dic, values)) {
        doc.SetModifiedFlag(true);
    }
}

}  // namespace ledgora
