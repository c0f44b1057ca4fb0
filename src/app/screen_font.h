// The Qt font of a font record, with the fallbacks for faces that are not installed.
#pragma once

#include <QFont>

#include "shell/font_setting.h"

namespace ledgora {

// The face of the record when installed, else IPAPMincho, else the system's default face.
// A record without a font (height 0) stands for the default font with the face "ＦＡ Ｐ 明朝".
QFont ScreenFontFor(const FontSetting& setting);

// The face when installed, else IPAPMincho, else the system's default face.
QString InstalledFace(const QString& wanted);

// The font of a dialog resource: the face (code page 932) at the size in points.
QFont DialogFont(const std::string& face, int points);

// Whether an installed font covers Japanese; without one every text is drawn as boxes.
bool JapaneseFontInstalled();

}  // namespace ledgora
