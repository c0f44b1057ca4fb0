// Reading the journal templates: the members of the group 【仕訳辞書】, by 1-based position.
#pragma once

#include <string>

#include "dic/siwake_text.h"

namespace ledgora {

class Dic;

// Every lookup answers 0 (or the default fields) while the dictionary's cached template
// group code is 0 or the group has no shown list.
int GetSiwakeCount(const Dic& dic);
// The dictionary code of the template at the position, 0 outside 1..count.
int GetSiwakeCode(const Dic& dic, int position);
SiwakeFields GetSiwake(const Dic& dic, int position);

// First template whose name (or associative code) field equals the text; 0 for an empty text.
int FindSiwakeByName(const Dic& dic, const std::string& name);
int FindSiwakeByRenso(const Dic& dic, const std::string& renso);
// First template that names the code as an account or description.
int FindSiwakeUsingCode(const Dic& dic, int code);

// The template a book line would duplicate: same accounts, same descriptions on the sides not
// left to be typed, amount 0 or the line's; an exact match without typed sides comes first.
int FindSiwakeByLine(const Dic& dic, int debitKamoku, int debitTekiyo, double amount,
                     int creditKamoku, int creditTekiyo);

}  // namespace ledgora
