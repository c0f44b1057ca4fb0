// Makes the screenshot the AppStream metainfo shows: the program's own window on a copy of a
// sample book, drawn under the offscreen platform and saved as a PNG file.
//   make_screenshot SAMPLE.ldg OUTPUT.png
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/program_options.h"
#include "app/translations.h"
#include "platform/clock.h"

namespace {

// The day the picture is taken on, so that the same sample always gives the same picture.
class PictureDay : public ledgora::Clock {
public:
    ledgora::CalendarDate Today() const override { return {2026, 11, 20}; }
};

constexpr int kWidth = 1024;
constexpr int kHeight = 720;

void RunEvents() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: make_screenshot SAMPLE.ldg OUTPUT.png\n", stderr);
        return 2;
    }
    ledgora::InstallJapanese(application);
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("settings"));
    QDir(folder.path()).mkdir("instance");
    QString book = folder.filePath(QFileInfo(argv[1]).fileName());
    if (!QFile::copy(argv[1], book)) {
        std::fprintf(stderr, "make_screenshot: cannot read %s\n", argv[1]);
        return 1;
    }
    PictureDay day;
    ledgora::AppServices services;
    services.clock = &day;
    services.instanceFolder = folder.filePath("instance");
    ledgora::CLedgoraApp app(services);
    auto options = ledgora::ParseProgramCommandLine({"ledgora", "--month", "2026-11", book});
    if (!app.InitInstance(std::get<ledgora::ProgramOptions>(options))) {
        return 1;
    }
    ledgora::CMainFrame& frame = app.MainFrame();
    frame.showNormal();
    frame.resize(kWidth, kHeight);
    RunEvents();
    if (!frame.grab().save(argv[2], "PNG")) {
        std::fprintf(stderr, "make_screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
