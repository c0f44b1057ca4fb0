// Names, defaults and stored texts of the consumption tax categories.
#include "tax/zei_kubun.h"

#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {

// Maps each tax category to its shown name, its default by dictionary class and its one-digit
// stored text. The functions rest on the numbers of the enum: the sales and purchase tests compare
// ranges, and the stored text is the number itself. Renumbering a category would therefore change
// both the tests and what saved documents mean.
const std::string& ZeiKubunName(ZeiKubun kubun) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNone;
    switch (kubun) {
        case ZeiKubun::Taisyogai:
            return "対象外"_j;
        case ZeiKubun::KazeiUriage10:
            return "課税売上10%"_j;
        case ZeiKubun::KazeiUriage8:
            return "課税売上8%（軽減）"_j;
        case ZeiKubun::HikazeiUriage:
            return "非課税売上"_j;
        case ZeiKubun::MenzeiUriage:
            return "輸出免税売上"_j;
        case ZeiKubun::KazeiSiire10:
            return "課税仕入10%"_j;
        case ZeiKubun::KazeiSiire8:
            return "課税仕入8%（軽減）"_j;
        case ZeiKubun::HikazeiSiire:
            return "非課税仕入"_j;
        case ZeiKubun::None:
            break;
    }
    return kNone;
}

ZeiKubun DefaultZeiKubun(int dicClass) {
    switch (dicClass) {
        case kClassRevenue:
            return ZeiKubun::KazeiUriage10;
        case kClassExpense:
            return ZeiKubun::KazeiSiire10;
        case kClassAsset:
        case kClassLiability:
        case kClassCapital:
            return ZeiKubun::Taisyogai;
        default:
            return ZeiKubun::None;
    }
}

bool IsUriageKubun(ZeiKubun kubun) {
    return kubun >= ZeiKubun::KazeiUriage10 && kubun <= ZeiKubun::MenzeiUriage;
}

bool IsSiireKubun(ZeiKubun kubun) {
    return kubun >= ZeiKubun::KazeiSiire10 && kubun <= ZeiKubun::HikazeiSiire;
}

std::string ZeiKubunToken(ZeiKubun kubun) {
    return std::to_string(static_cast<int>(kubun));
}

std::optional<ZeiKubun> ZeiKubunFromToken(std::string_view token) {
    // Takes exactly one digit: "6" gives KazeiSiire10, while "0", "10" and the empty text give
    // nothing, so a stored text never yields None.
    if (token.size() != 1 || token[0] < '1' || token[0] > '8') {
        return std::nullopt;
    }
    return static_cast<ZeiKubun>(token[0] - '0');
}

}  // namespace ledgora
