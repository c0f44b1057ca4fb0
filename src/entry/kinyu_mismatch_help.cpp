// Why a month's debit and credit totals differ, and how the following lines balance them.
#include "entry/kinyu_mismatch_help.h"

#include "text/cp932.h"

namespace ledgora {

const std::string& MismatchHelpText(bool suitotyoForm) {
    static const std::string suitotyo =
        "借方と貸方の合計が不一致です。\n\n（１）収支科目の記入忘れ\n"_j +
        "収支科目が空白の行があると合計は一致しません。その行の収支科目を記入してください。\n"_j +
        "（２）片側だけの記入\n"_j +
        "科目だけ、または収支科目だけを記入した行は、続く行で反対側を記入して合計を一致させてください。"_j +
        "左端のボタンには不一致の始まる行が表示されます。"_j;
    static const std::string siwaketyo =
        "借方と貸方の合計が不一致です。\n\n解説：\n"_j +
        "借方科目だけ、または貸方科目だけを記入した行は、続く行で反対側の科目と金額を記入して、借方と貸方の合計を一致させてください。"_j +
        "左端のボタンには不一致の始まる行が表示されます。"_j;
    return suitotyoForm ? suitotyo : siwaketyo;
}

}  // namespace ledgora
