// Each breakdown button switches its level on, off or between rolled-up and one by one.
#include "aggregation_screen/syukei_breakdown.h"

#include "aggregation_screen/syukei_buttons.h"

namespace ledgora {
namespace {

// Works out the next pair of breakdown levels from the present pair and the clicked button,
// without touching the window. LevelsAfterClick hands each button to its own function; the 摘要
// functions mirror the 科目 ones with the two kinds swapped. A first level that is off leaves no
// second level, and where both levels have the same kind the results aim at a rolled-up first and
// a one-by-one second. An empty result tells the caller that nothing changes.
bool IsKamoku(int level) {
    return level == kLevelKamoku || level == kLevelKamokuSaimoku;
}

bool IsTekiyo(int level) {
    return level == kLevelTekiyo || level == kLevelTekiyoSaimoku;
}

SyukeiLevels Kamoku1(SyukeiLevels v) {
    if (IsKamoku(v.level1)) {
        // Switching the first level off clears the second as well, since the second cannot stand
        // alone.
        return {};
    }
    // Changing kind keeps the one-by-one setting. A second level of accounts would then have
    // nothing finer to add, so it is dropped.
    if (v.level1 == kLevelTekiyoSaimoku) {
        v.level1 = kLevelKamokuSaimoku;
        if (IsKamoku(v.level2)) {
            v.level2 = kLevelNone;
        }
        return v;
    }
    v.level1 = kLevelKamoku;
    // From 摘要 over 科目, a click on 科目1 would give 科目 twice; the second level becomes one by one
    // instead.
    if (v.level2 == kLevelKamoku) {
        v.level2 = kLevelKamokuSaimoku;
    }
    return v;
}

SyukeiLevels Tekiyo1(SyukeiLevels v) {
    if (IsTekiyo(v.level1)) {
        return {};
    }
    if (v.level1 == kLevelKamokuSaimoku) {
        v.level1 = kLevelTekiyoSaimoku;
        if (IsTekiyo(v.level2)) {
            v.level2 = kLevelNone;
        }
        return v;
    }
    v.level1 = kLevelTekiyo;
    if (v.level2 == kLevelTekiyo) {
        v.level2 = kLevelTekiyoSaimoku;
    }
    return v;
}

// 細目1 flips the first level between rolled up and one by one; the second level gives way
// where it would repeat the first.
std::optional<SyukeiLevels> Saimoku1(SyukeiLevels v) {
    switch (v.level1) {
        case kLevelKamoku:
            v.level1 = kLevelKamokuSaimoku;
            // The first level takes over what the second showed: 科目 over its 細目 becomes 細目 alone.
            if (IsKamoku(v.level2)) {
                v.level2 = kLevelNone;
            }
            return v;
        case kLevelKamokuSaimoku:
            v.level1 = kLevelKamoku;
            if (v.level2 == kLevelKamoku) {
                v.level2 = kLevelKamokuSaimoku;
            }
            return v;
        case kLevelTekiyo:
            v.level1 = kLevelTekiyoSaimoku;
            if (IsTekiyo(v.level2)) {
                v.level2 = kLevelNone;
            }
            return v;
        case kLevelTekiyoSaimoku:
            v.level1 = kLevelTekiyo;
            if (v.level2 == kLevelTekiyo) {
                v.level2 = kLevelTekiyoSaimoku;
            }
            return v;
        // Without a first level there is nothing to flip.
        default:
            return std::nullopt;
    }
}

std::optional<SyukeiLevels> Kamoku2(SyukeiLevels v) {
    if (v.level1 == kLevelNone) {
        return std::nullopt;
    }
    if (IsKamoku(v.level2)) {
        v.level2 = kLevelNone;
    } else if (v.level1 == kLevelKamokuSaimoku) {
        // Accounts one by one cannot be split further by account, so the first level is rolled up
        // and the detail moves to the second. This also replaces a second level of descriptions.
        v = {kLevelKamoku, kLevelKamokuSaimoku};
    } else if (v.level1 == kLevelKamoku) {
        v.level2 = kLevelKamokuSaimoku;
    } else {
        // Under descriptions the second level changes kind but keeps its fineness: 摘要 one by one
        // becomes accounts one by one, anything else becomes rolled-up accounts.
        v.level2 = v.level2 == kLevelTekiyoSaimoku ? kLevelKamokuSaimoku : kLevelKamoku;
    }
    return v;
}

std::optional<SyukeiLevels> Tekiyo2(SyukeiLevels v) {
    if (v.level1 == kLevelNone) {
        return std::nullopt;
    }
    if (IsTekiyo(v.level2)) {
        v.level2 = kLevelNone;
    } else if (v.level1 == kLevelTekiyoSaimoku) {
        v = {kLevelTekiyo, kLevelTekiyoSaimoku};
    } else if (v.level1 == kLevelTekiyo) {
        v.level2 = kLevelTekiyoSaimoku;
    } else {
        v.level2 = v.level2 == kLevelKamokuSaimoku ? kLevelTekiyoSaimoku : kLevelTekiyo;
    }
    return v;
}

std::optional<SyukeiLevels> Saimoku2(SyukeiLevels v) {
    if (v.level1 == kLevelNone || v.level2 == kLevelNone) {
        return std::nullopt;
    }
    switch (v.level2) {
        case kLevelKamoku:
            v.level2 = kLevelKamokuSaimoku;
            break;
        case kLevelKamokuSaimoku:
            // Rolling up is possible only under descriptions; under accounts it would repeat the
            // first level, so the second goes off.
            v.level2 = IsTekiyo(v.level1) ? kLevelKamoku : kLevelNone;
            break;
        case kLevelTekiyo:
            v.level2 = kLevelTekiyoSaimoku;
            break;
        // Only descriptions one by one are left here, because an absent second level has already
        // returned.
        default:
            v.level2 = IsKamoku(v.level1) ? kLevelTekiyo : kLevelNone;
            break;
    }
    return v;
}

}  // namespace

std::optional<SyukeiLevels> LevelsAfterClick(int button, SyukeiLevels levels) {
    switch (button) {
        case kSyukeiKamoku1:
            return Kamoku1(levels);
        case kSyukeiTekiyo1:
            return Tekiyo1(levels);
        case kSyukeiSaimoku1:
            return Saimoku1(levels);
        case kSyukeiKamoku2:
            return Kamoku2(levels);
        case kSyukeiTekiyo2:
            return Tekiyo2(levels);
        case kSyukeiSaimoku2:
            return Saimoku2(levels);
        default:
            return std::nullopt;
    }
}

// False when either level is off or both have the same kind.
bool MixesKinds(SyukeiLevels levels) {
    return (IsKamoku(levels.level1) && IsTekiyo(levels.level2)) ||
           (IsTekiyo(levels.level1) && IsKamoku(levels.level2));
}

}  // namespace ledgora
