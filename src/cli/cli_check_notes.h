// The notes of ledgora-cli check on stored tax settings that the program ignores.
#pragma once

#include <ostream>

namespace ledgora {

class Dic;

// One line per ignored tax category entry or tax setting; nothing for a sound document.
void WriteTaxSettingNotes(const Dic& dic, std::ostream& out);

}  // namespace ledgora
