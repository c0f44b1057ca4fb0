// PDF pages through QPdfWriter; a GUI application on the offscreen platform gives the fonts.
#include "app/pdf_pages.h"

#include <malloc.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/print_font.h"
#include "app/print_pages.h"
#include "app/qt_text.h"
#include "app/screen_font.h"
#include "print/print_job.h"
#include "print/terminal_page_progress.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Produces an A4 PDF by running the common page printing on a QPdfWriter, and supplies a Qt GUI
// application for the duration of the call when none exists. The resolution fixes the device
// units, 600 to the inch, in which the font and the page layout are then computed.
constexpr int kPdfDpi = 600;

// Qt's warning that it made a runtime folder itself says nothing to a user of the command
// line; a fatal message (a platform that cannot start) ends the command with 1, not an abort.
void CommandLineMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("QStandardPaths: ") && message.contains("XDG_RUNTIME_DIR")) {
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "print: the PDF pages cannot be drawn\n");
        std::fflush(stderr);
        ::_exit(1);
    }
}

// The application Qt's fonts need while none exists: always on the offscreen platform, so
// that PDF pages never depend on a display.
std::unique_ptr<QGuiApplication> GuiApplicationIfNone() {
    static int argc = 1;
    static char name[] = "ledgora-cli";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    qInstallMessageHandler(CommandLineMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

const char* const kNoJapaneseFontForPdf =
    "no font that covers Japanese is installed, so the PDF would show boxes; install "
    "fonts-ipafont-mincho and fonts-ipafont-gothic";

const char* const kPdfInterrupted = "interrupted; the unfinished PDF file was removed";

// Qt's writer allocates and frees two buffers of 16 MiB and the compressor's state for every
// page it compresses. Left to itself, the C library maps such blocks afresh for each page and
// faults them in again, which cost a tenth of a long PDF's time; with these thresholds they come
// from the heap (up to the library's largest threshold) and what is freed stays for the next page.
void KeepPdfPageMemoryBetweenPages() {
    constexpr int kLargestHeapBlock = 32 << 20;
    constexpr int kKeptFreeMemory = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
}

bool WritePdfPages(PrintDocument& document, const PageMargins& margins, const std::string& path,
                   const PdfInfo& info, std::string& error) {
    std::unique_ptr<QGuiApplication> application = GuiApplicationIfNone();
    if (!JapaneseFontInstalled()) {
        error = kNoJapaneseFontForPdf;
        return false;
    }
    {
        QPdfWriter writer(PathToQString(path));
        writer.setResolution(kPdfDpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QString::fromStdString(info.title));
        writer.setCreator(QString::fromStdString(info.creator));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "cannot write " + path;
            return false;
        }
        TerminalPageProgress progress(std::cerr, ::isatty(STDERR_FILENO) == 1);
        PrintOutcome outcome = PrintPages(
            painter, writer, document, margins, PrintFontFor(FontSetting{}, writer), PageRange{},
            [&progress](int page, int lastPage) { return progress.BeforePage(page, lastPage); });
        painter.end();
        if (outcome == PrintOutcome::NoBodyRow) {
            error = ToUtf8(NoBodyRowMessage());
            return false;
        }
        if (outcome == PrintOutcome::Cancelled) {
            std::remove(path.c_str());
            error = kPdfInterrupted;
            return false;
        }
    }
    if (!AppendPdfInfo(path, info)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace ledgora
