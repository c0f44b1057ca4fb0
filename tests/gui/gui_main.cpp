// Runs the GUI tests inside one QApplication on the offscreen platform, in Japanese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "app/translations.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// Painting warnings mean a paint was re-entered or a surface drawn by two painters at once:
// each one fails the test that caused it.
void FailOnPaintingWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    bool painting = message.contains("QPainter::") || message.contains("QWidget::repaint") ||
                    message.contains("Recursive repaint") || message.contains("paint device");
    if (type != QtDebugMsg && type != QtInfoMsg && painting) {
        ADD_FAILURE() << "Qt: " << message.toStdString();
    }
    previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Listing the tests at build time happens without ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    previousHandler = qInstallMessageHandler(FailOnPaintingWarnings);
    QApplication application(argc, argv);
    ledgora::InstallJapanese(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
