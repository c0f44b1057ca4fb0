// A chosen print font's height is in screen pixels; the device needs its own pixels.
#include "app/print_font.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <cmath>
#include <cstdlib>

#include "app/screen_font.h"

namespace ledgora {
namespace {

constexpr double kFallbackScreenDpi = 96;

double ScreenDpiY() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : kFallbackScreenDpi;
}

}  // namespace

QFont PrintFontFor(const FontSetting& setting, const QPaintDevice& device) {
    if (setting.height == 0) {
        return QGuiApplication::font();
    }
    QFont font = ScreenFontFor(setting);
    double scale = device.logicalDpiY() / ScreenDpiY();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(setting.height) * scale))));
    return font;
}

}  // namespace ledgora
