// The texts shown for the attribute classes.
#include "dic/dic.h"

#include "text/cp932.h"

namespace ledgora {

const std::string& ClassName(int dicClass) {
    static const std::string* const kNames[] = {&"空白"_j, &"資産"_j, &"負債"_j, &"資本"_j,
                                                &"収益"_j, &"費用"_j, &"摘要"_j};
    static const std::string kNone;
    if (dicClass < kClassBlank || dicClass > kClassTekiyo) {
        return kNone;
    }
    return *kNames[dicClass];
}

}  // namespace ledgora
