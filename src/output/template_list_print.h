// The journal templates as a report table, in the explanation form or the journal form.
#pragma once

#include "print/my_print_array.h"

namespace ledgora {

class Dic;

enum class TemplateListForm {
    Setumei,  // 仕訳一覧（説明）: name, associative code, explanation
    Siwake,   // 仕訳一覧（仕訳）: name, the two accounts and descriptions, amount
};

// One row per template in the dictionary's order, so the pages of both forms match.
void PrintTemplateList(CMyPrintArray& array, const Dic& dic, TemplateListForm form);

}  // namespace ledgora
