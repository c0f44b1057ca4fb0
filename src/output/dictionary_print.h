// The account or the description dictionary as a report table, one level of groups deep.
#pragma once

#include "print/my_print_array.h"

namespace ledgora {

class Dic;

enum class DictionaryKind {
    Kamoku,  // 科目辞書, root code 1
    Tekiyo,  // 摘要辞書, root code 2
};

void PrintDictionary(CMyPrintArray& array, const Dic& dic, DictionaryKind kind);

}  // namespace ledgora
