// PDF pages through QPdfWriter; a GUI application on the offscreen platform gives the fonts.
#include "app/pdf_pages.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <memory>

#include "app/print_font.h"
#include "app/print_pages.h"
#include "app/qt_text.h"
#include "print/print_job.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Produces an A4 PDF by running the common page printing on a QPdfWriter, and supplies a Qt GUI
// application for the duration of the call when none exists. The resolution fixes the device
// units, 600 to the inch, in which the font and the page layout are then computed.
constexpr int kPdfDpi = 600;

// The application Qt's fonts need, on the offscreen platform, while none exists.
std::unique_ptr<QGuiApplication> GuiApplicationIfNone() {
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and not locals of this function.
    static int argc = 1;
    static char name[] = "ledgora-cli";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // A platform chosen in the environment is respected; offscreen is only the fallback.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

bool WritePdfPages(PrintDocument& document, const PageMargins& margins, const std::string& path,
                   std::string& error) {
    // Declared first so that it is destroyed last, after the painter and writer that use its
    // fonts.
    std::unique_ptr<QGuiApplication> application = GuiApplicationIfNone();
    QPdfWriter writer(PathToQString(path));
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = "cannot write " + path;
        return false;
    }
    PrintOutcome outcome = PrintPages(painter, writer, document, margins,
                                      PrintFontFor(FontSetting{}, writer), PageRange{});
    // Ends the painting before the outcome is tested, so the failure path also leaves a closed
    // painter.
    painter.end();
    if (outcome == PrintOutcome::NoBodyRow) {
        error = ToUtf8(NoBodyRowMessage());
        return false;
    }
    return true;
}

}  // namespace ledgora
