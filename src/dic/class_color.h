// The colour in which an item of an account class is written on screens and in prints.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

// The colour of classes 1..5; any other class gives the caller's colour.
Rgb ClassColor(int dicClass, Rgb otherwise);

}  // namespace ledgora
