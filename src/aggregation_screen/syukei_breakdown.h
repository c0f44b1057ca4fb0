// The detail breakdown chosen with the six buttons 科目1 to 細目2.
#pragma once

#include <optional>

#include "store/syukei_params.h"

namespace ledgora {

struct SyukeiLevels {
    SyukeiLevel level1 = kLevelNone;
    SyukeiLevel level2 = kLevelNone;
    bool operator==(const SyukeiLevels&) const = default;
};

// The levels after a click on breakdown button 5, 15, 25, 6, 16 or 26; nothing when the click
// changes nothing (or the cell is no breakdown button).
std::optional<SyukeiLevels> LevelsAfterClick(int button, SyukeiLevels levels);

// The breakdown mixes accounts and descriptions between its two levels.
bool MixesKinds(SyukeiLevels levels);

}  // namespace ledgora
