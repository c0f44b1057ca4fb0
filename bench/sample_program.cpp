// Starting the program on the sample book for the window benchmarks.
#include "bench/sample_program.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/ledgora_app.h"
#include "app/main_frame.h"

namespace ledgora::bench {

int RunOnSampleProgram(int argc, char** argv,
                       const std::function<void(CLedgoraApp&, const QString& home)>& prepare) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application and the program, so it is destroyed after both and the
    // folder outlives them.
    QTemporaryDir home;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath("settings"));
    QDir(home.path()).mkdir("instance");
    QString book = home.filePath("book.ldg");
    QFile::copy(QString(LEDGORA_SOURCE_DIR) + "/samples/sole-proprietor.ldg", book);
    QApplication application(argc, argv);
    AppServices services;
    services.instanceFolder = home.filePath("instance");
    services.japaneseFontInstalled = [] { return true; };
    CLedgoraApp app(services);
    ProgramOptions options;
    options.file = book.toStdString();
    options.month = YearMonth{2026, 3};
    // A start without a book window ends here with 1, because prepare may take Frames().front(),
    // which needs at least one frame.
    if (!app.InitInstance(options) || app.MainFrame().Frames().empty()) {
        return 1;
    }
    prepare(app, home.path());
    // Handles the events prepare left queued, so they do not fall into the first timing.
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace ledgora::bench
