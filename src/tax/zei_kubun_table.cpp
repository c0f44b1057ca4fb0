// The stored categories of a document, checked against its dictionary.
#include "tax/zei_kubun_table.h"

#include "dic/account_class.h"
#include "dic/code_values.h"
#include "dic/dic.h"

namespace ledgora {

bool CanCarryZeiKubun(const Dic& dic, int code) {
    return code >= kCodeKome && code <= dic.GetUpperBound() &&
           IsItemClass(dic.GetAtClassByCode(code)) && !dic.GetAtStringByCode(code).empty();
}

ZeiKubunTable::ZeiKubunTable(const Dic& dic)
    : dic_(dic), own_(dic.GetUpperBound() + 1, ZeiKubun::None) {
    for (const CodeValue& entry : ReadCodeValues(dic, TextSetting::ZeiKubun)) {
        if (entry.code < 0) {
            notes_.push_back({ZeiKubunNote::Reason::Unreadable, -1, entry.value});
        } else if (!CanCarryZeiKubun(dic, entry.code)) {
            notes_.push_back({ZeiKubunNote::Reason::NoSuchItem, entry.code, entry.value});
        } else if (auto kubun = ZeiKubunFromToken(entry.value)) {
            own_[entry.code] = *kubun;
        } else {
            notes_.push_back({ZeiKubunNote::Reason::UnknownKubun, entry.code, entry.value});
        }
    }
}

ZeiKubun ZeiKubunTable::Own(int code) const {
    return code >= 0 && code < static_cast<int>(own_.size()) ? own_[code] : ZeiKubun::None;
}

ZeiKubun ZeiKubunTable::OfItem(int code) const {
    ZeiKubun own = Own(code);
    if (own != ZeiKubun::None || code <= 0 || code > dic_.GetUpperBound()) {
        return own;
    }
    return DefaultZeiKubun(dic_.GetAtClassByCode(code));
}

ZeiKubun ZeiKubunTable::OfSide(int kamoku, int tekiyo) const {
    return OfItem(DecidingCode(kamoku, tekiyo));
}

// A balance-sheet account without a category of its own keeps its side out of scope whatever
// its description says, so the money side of a line never counts as a sale or a purchase.
int ZeiKubunTable::DecidingCode(int kamoku, int tekiyo) const {
    if (kamoku <= 0 || kamoku > dic_.GetUpperBound() || Own(tekiyo) == ZeiKubun::None) {
        return kamoku;
    }
    if (IsBalanceSheetClass(dic_.GetAtClassByCode(kamoku)) && Own(kamoku) == ZeiKubun::None) {
        return kamoku;
    }
    return tekiyo;
}

void SetZeiKubun(Dic& dic, int code, ZeiKubun kubun) {
    StoreCodeValue(dic, TextSetting::ZeiKubun, code,
                   kubun == ZeiKubun::None ? std::string() : ZeiKubunToken(kubun));
}

}  // namespace ledgora
