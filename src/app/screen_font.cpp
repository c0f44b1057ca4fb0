// Building a QFont from a font record.
#include "app/screen_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>

#include "app/qt_text.h"

namespace ledgora {
namespace {

// Both font builders turn a code page 932 face name into Unicode and pass it through the same face
// fallback before they set the size, which is in pixels for the screen and in points for dialogs.
constexpr int kDefaultPixelHeight = 12;
constexpr const char* kFallbackFace = "IPAPMincho";

}  // namespace

QString InstalledFace(const QString& wanted) {
    if (QFontDatabase::hasFamily(wanted)) {
        return wanted;
    }
    if (QFontDatabase::hasFamily(kFallbackFace)) {
        return kFallbackFace;
    }
    return QGuiApplication::font().family();
}

QFont DialogFont(const std::string& face, int points) {
    QFont font(InstalledFace(ToQString(face)));
    // Qt takes only positive point sizes, so zero or less leaves the font's default size.
    if (points > 0) {
        font.setPointSize(points);
    }
    return font;
}

QFont ScreenFontFor(const FontSetting& setting) {
    if (setting.height == 0) {
        QFont font(InstalledFace(ToQString("ＦＡ Ｐ 明朝"_j)));
        font.setPixelSize(kDefaultPixelHeight);
        return font;
    }
    QFont font(InstalledFace(ToQString(setting.faceName)));
    // The sign is dropped, so -16 and 16 both give 16 pixels.
    font.setPixelSize(std::abs(setting.height));
    // A weight of 0 keeps QFont's default; 1200 is cut to 1000, the top of Qt's range.
    if (setting.weight > 0) {
        font.setWeight(QFont::Weight(std::min(setting.weight, 1000)));
    }
    font.setItalic(setting.italic != 0);
    font.setUnderline(setting.underline != 0);
    return font;
}

bool JapaneseFontInstalled() {
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

}  // namespace ledgora
