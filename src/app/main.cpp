// ledgora: the bookkeeping program's window; starts the program object and runs its events.
#include <QApplication>

#include "app/fatal_box.h"
#include "app/ledgora_app.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ledgora::InstallJapanese(application);
    ledgora::InstallFatalBox();
    ledgora::CLedgoraApp program;
    if (!program.InitInstance(QApplication::arguments())) {
        return 0;
    }
    return QApplication::exec();
}
