// Runs the GUI tests inside one QApplication on the offscreen platform, in Japanese.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/translations.h"
#include "gui/qt_warnings.h"

int main(int argc, char** argv) {
    // Listing the tests at build time happens without ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ledgora::testing::FailOnUnexpectedPaintingWarnings();
    QApplication application(argc, argv);
    ledgora::InstallJapanese(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
