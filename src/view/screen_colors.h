// The colours of the entry, dictionary edit and aggregation screens.
#pragma once

#include "platform/canvas.h"

namespace ledgora::colors {

constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kDarkGrey{129, 129, 129};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLightGreen{192, 220, 192};
constexpr Rgb kLightBlue{168, 204, 240};
constexpr Rgb kCaptionBlue{0, 0, 192};
constexpr Rgb kInputBlue{0, 0, 191};  // typed input and panel numbers
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kNoClassGrey{128, 128, 128};
constexpr Rgb kDebitLiability{184, 184, 0};  // a template whose debit account is a liability

// The colour of a dictionary item of class 1..5; class 0, 6 and others are black.
Rgb ClassColor(int dicClass);

}  // namespace ledgora::colors
