// The requests of the two tax dialogs and the settings they change.
#include "tax/syohizei_dialogs.h"

#include "dic/dic.h"
#include "platform/dialogs.h"
#include "tax/syohizei_settings.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the requests of the two tax dialogs and applies their answers. Each Ask function reads
// the present values, offers them as the initial choice, and stores an answer only when it was
// accepted, is in range and differs from before. Answers are list positions that are cast straight
// to enum values, so the order of the offered choices has to match the order of the enums.
std::string DefaultChoice(const Dic& dic, int code) {
    ZeiKubun fallback = DefaultZeiKubun(dic.GetAtClassByCode(code));
    if (fallback == ZeiKubun::None) {
        return "既定（科目の税区分）"_j;
    }
    return "既定（"_j + ZeiKubunName(fallback) + "）"_j;
}

}  // namespace

// Position 0 is the class default and the entries of kZeiKubunList follow from 1, so the value of
// the item's own category serves directly as the initial position, returned through choice.
ZeiKubunDialogRequest ZeiKubunDialogFor(const Dic& dic, int code, int& choice) {
    ZeiKubunDialogRequest request{
        "税区分"_j,
        "("_j + dic.GetAtStringByCode(code) + ")"_j + "の税区分を選択してください。"_j,
        {DefaultChoice(dic, code)},
        "OK",
        "ｷｬﾝｾﾙ"_j};
    for (ZeiKubun kubun : kZeiKubunList) {
        request.choices.push_back(ZeiKubunName(kubun));
    }
    choice = static_cast<int>(ZeiKubunTable(dic).Own(code));
    return request;
}

bool AskZeiKubun(Dic& dic, int code, Dialogs& dialogs) {
    if (!CanCarryZeiKubun(dic, code)) {
        return false;
    }
    int before = 0;
    ZeiKubunDialogRequest request = ZeiKubunDialogFor(dic, code, before);
    int choice = before;
    // The upper bound is the list size itself, since the default takes position 0: with eight
    // categories, 0 to 8 are valid.
    if (!dialogs.ChooseZeiKubun(request, choice) || choice == before || choice < 0 ||
        choice > static_cast<int>(std::size(kZeiKubunList))) {
        return false;
    }
    SetZeiKubun(dic, code, static_cast<ZeiKubun>(choice));
    return true;
}

SyohizeiSettingsDialogRequest SyohizeiSettingsDialog() {
    return {"消費税の設定"_j,
            "課税方式"_j,
            {KazeiHosikiName(KazeiHosiki::Gensoku), KazeiHosikiName(KazeiHosiki::Kani),
             KazeiHosikiName(KazeiHosiki::NiwariTokurei)},
            "簡易課税の事業区分"_j,
            {"第一種（卸売業）"_j, "第二種（小売業など）"_j, "第三種（製造業など）"_j,
             "第四種（その他の事業）"_j, "第五種（サービス業など）"_j, "第六種（不動産業）"_j},
            "免税事業者（消費税額を計算しない）"_j,
            "OK",
            "ｷｬﾝｾﾙ"_j};
}

bool AskSyohizeiSettings(Dic& dic, Dialogs& dialogs) {
    SyohizeiSettings before = ReadSyohizeiSettings(dic);
    // The dialog counts business types from 0 and the settings from 1, so type 3 is shown as
    // position 2 and becomes 3 again when read back.
    SyohizeiSettingsDialogValues values{static_cast<int>(before.hosiki), before.jigyoKubun - 1,
                                        before.menzei};
    if (!dialogs.EditSyohizeiSettings(SyohizeiSettingsDialog(), values) || values.method < 0 ||
        values.method >= kSyohizeiMethods || values.businessType < 0 ||
        values.businessType >= kSyohizeiBusinessTypes) {
        return false;
    }
    SyohizeiSettings after{static_cast<KazeiHosiki>(values.method), values.businessType + 1,
                           values.exempt};
    if (after == before) {
        return false;
    }
    StoreSyohizeiSettings(dic, after);
    return true;
}

}  // namespace ledgora
