// The looks of frame cells: fill, edges, text colour, key label and whether a click counts.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

enum CellStyleNumber : int {
    kStylePlain = 0,        // flat grey, not clickable
    kStyleLabel = 1,        // flat grey, clickable
    kStyleButton = 2,       // raised grey, the ordinary button
    kStyleHeading = 3,      // flat dark grey, white text
    kStyleAmount = 4,       // flat dark grey, white amount text
    kStyleRedButton = 5,    // raised grey, red text
    kStyleBlueButton = 6,   // raised grey, dark blue text
    kStyleGreenButton = 7,  // raised light green
    kStyleDisabled = 8,     // raised grey, white text, ignores clicks
    kStyleRedAmount = 9,    // flat grey, red amount text
    kStyleSunken = 10,      // sunken grey, dark blue text, ignores clicks
    kStyleOn = 11,          // sunken grey, a switch that is on
};

enum class CellLook { Flat, Raised, Sunken };

struct CellStyle {
    CellLook look = CellLook::Flat;
    Rgb fill;
    Rgb text;
    bool appendsKeyLabel = false;
    bool clickable = false;
    bool amountText = false;
};

// The style of the number; numbers outside 0..11 draw as style 0.
const CellStyle& CellStyleOf(int style);

}  // namespace ledgora
