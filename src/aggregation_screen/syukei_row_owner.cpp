// A second-level row lies under the nearest row of the other kind above it.
#include "aggregation_screen/syukei_row_owner.h"

namespace ledgora {
namespace {

int SignOf(int level) {
    return level < 0 ? -1 : 1;
}

int FirstLevelSign(SyukeiLevels levels) {
    return levels.level1 == kLevelTekiyo || levels.level1 == kLevelTekiyoSaimoku ? -1 : 1;
}

}  // namespace

int OwningFirstLevelCode(const MesaiTable& table, SyukeiLevels levels, int row) {
    if (!MixesKinds(levels) || row < 0 || row >= table.GetSize()) {
        return 0;
    }
    int sign = SignOf(table.rows[row].level);
    if (sign == FirstLevelSign(levels)) {
        return 0;
    }
    for (int above = row - 1; above >= 0; --above) {
        if (SignOf(table.rows[above].level) == -sign) {
            return table.rows[above].code;
        }
    }
    return 0;
}

}  // namespace ledgora
