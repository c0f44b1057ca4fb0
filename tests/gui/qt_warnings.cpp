// Painting warnings mean a paint was re-entered or a surface drawn by two painters at once.
#include "gui/qt_warnings.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <vector>

namespace ledgora::testing {
namespace {

// Sits in front of the Qt message handler that was there before: a painting warning that no living
// ExpectedQtWarning covers becomes a test failure, and each message is then passed on.
QtMessageHandler previousHandler = nullptr;
std::vector<QString> expected;

bool IsPaintingWarning(const QString& message) {
    return message.contains("QPainter::") || message.contains("QWidget::repaint") ||
           message.contains("Recursive repaint") || message.contains("paint device");
}

bool IsExpected(const QString& message) {
    for (const QString& text : expected) {
        if (message.contains(text)) {
            return true;
        }
    }
    return false;
}

void FailOnPaintingWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && IsPaintingWarning(message) &&
        !IsExpected(message)) {
        ADD_FAILURE() << "Qt: " << message.toStdString();
    }
    previousHandler(type, context, message);
}

}  // namespace

ExpectedQtWarning::ExpectedQtWarning(QString text) {
    expected.push_back(std::move(text));
}

ExpectedQtWarning::~ExpectedQtWarning() {
    // Drops the newest text, whichever object is ending, so these objects have to end in reverse
    // order of creation, as locals do.
    expected.pop_back();
}

void FailOnUnexpectedPaintingWarnings() {
    // Call this once: a second call would store this handler as its own predecessor, and it would
    // call itself without end.
    previousHandler = qInstallMessageHandler(FailOnPaintingWarnings);
}

}  // namespace ledgora::testing
