// Which dictionary and group the panel shows for the cursor cell, and the switch buttons
// 仕訳, 売上, 仕入 and 経費 that choose where an account column opens.
#pragma once

namespace ledgora {

class CLedgoraView;

enum DicSwitchValue : int {
    kDicSwitchNone = 0,
    kDicSwitchSiwake = 1,  // 仕訳, cell 62
    kDicSwitchUriage = 2,  // 売上, cell 71
    kDicSwitchSiire = 3,   // 仕入, cell 63
    kDicSwitchKeihi = 4,   // 経費, cell 72
};

// Run by each refresh of the entry screen: a new cursor cell, or a forced switch, chooses
// the panel's dictionary anew.
void SwitchDictionary(CLedgoraView& view);

// A switch button: on with its value, off when it was on; only from the date column or the
// left account column.
void PressDicSwitch(CLedgoraView& view, int value);

}  // namespace ledgora
