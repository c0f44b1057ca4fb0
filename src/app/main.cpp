// ledgora: the bookkeeping program's window; reads the command line, starts the program
// object and runs its events.
#include <QApplication>

#include "app/fatal_box.h"
#include "app/ledgora_app.h"
#include "app/program_options.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    if (auto answer = ledgora::EarlyAnswer(ledgora::ArgumentWords(argc, argv))) {
        return ledgora::PrintAnswer(*answer);
    }
    QApplication application(argc, argv);
    auto parsed = ledgora::ParseProgramCommandLine(QApplication::arguments());
    if (auto* answer = std::get_if<ledgora::CommandLineAnswer>(&parsed)) {
        return ledgora::PrintAnswer(*answer);
    }
    ledgora::InstallJapanese(application);
    ledgora::InstallFatalBox();
    ledgora::CLedgoraApp program;
    if (!program.InitInstance(std::get<ledgora::ProgramOptions>(parsed))) {
        return 0;
    }
    return QApplication::exec();
}
