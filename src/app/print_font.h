// The print font of a job, scaled from the screen's resolution to the device's.
#pragma once

#include <QFont>

#include "shell/font_setting.h"

class QPaintDevice;

namespace ledgora {

// The user's print font with its height scaled by device ÷ screen pixels per inch; without
// a chosen print font, the system's default font.
QFont PrintFontFor(const FontSetting& setting, const QPaintDevice& device);

}  // namespace ledgora
