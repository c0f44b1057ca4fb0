// Conversions at the edge between the core's code page 932 texts and Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>

#include "text/cp932.h"

namespace ledgora {

inline QString ToQString(const std::string& cp932) {
    return QString::fromStdString(ToUtf8(cp932));
}

inline std::string FromQString(const QString& text) {
    return FromUtf8(text.toStdString());
}

// File-system paths are UTF-8 on this platform.
inline QString PathToQString(const std::string& path) {
    return QString::fromStdString(path);
}
inline std::string QStringToPath(const QString& path) {
    return path.toStdString();
}

}  // namespace ledgora
