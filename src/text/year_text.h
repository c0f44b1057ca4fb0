// Year labels of the screens and statements, in Western numbers or in the Japanese era.
#pragma once

#include <string>

namespace ledgora {

// "2026年", or with era display "令和8年"; years before 1868 keep the plain number.
std::string YearText(int year, bool era);

}  // namespace ledgora
