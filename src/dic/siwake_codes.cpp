// A template naming a deleted item, a group or a wrong class never reaches the book.
#include "dic/siwake_codes.h"

#include "dic/account_class.h"
#include "dic/dic.h"

namespace ledgora {
namespace {

bool IsInDic(const Dic& dic, int code) {
    return code >= kCodeKome && code <= dic.GetUpperBound();
}

bool IsValidKamoku(const Dic& dic, int code) {
    return IsInDic(dic, code) && IsAccountClass(dic.GetAtClassByCode(code));
}

bool IsValidTekiyo(const Dic& dic, int code) {
    return IsInDic(dic, code) && dic.GetAtClassByCode(code) == kClassTekiyo;
}

// A line may leave a description empty, so description 0 goes with any account.
bool IsValidSide(const Dic& dic, int kamoku, int tekiyo) {
    if (kamoku == 0) {
        return tekiyo == 0;
    }
    return IsValidKamoku(dic, kamoku) && (tekiyo == 0 || IsValidTekiyo(dic, tekiyo));
}

}  // namespace

bool IsValidSiwakeCodes(const Dic& dic, int debitKamoku, int debitTekiyo, int creditKamoku,
                        int creditTekiyo) {
    if (debitKamoku == 0 && creditKamoku == 0) {
        return false;
    }
    return IsValidSide(dic, debitKamoku, debitTekiyo) &&
           IsValidSide(dic, creditKamoku, creditTekiyo);
}

bool IsValidSiwakeAmount(double amount) {
    return amount >= 0 && amount <= kMaxSiwakeAmount;
}

}  // namespace ledgora
