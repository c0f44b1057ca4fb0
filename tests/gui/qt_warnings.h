// Painting warnings fail the GUI test that caused them, unless the test expects that one.
#pragma once

#include <QString>

namespace ledgora::testing {

// While it lives, a painting warning containing `text` is expected and does not fail the test.
class ExpectedQtWarning {
public:
    explicit ExpectedQtWarning(QString text);
    ~ExpectedQtWarning();
    ExpectedQtWarning(const ExpectedQtWarning&) = delete;
    ExpectedQtWarning& operator=(const ExpectedQtWarning&) = delete;
};

// Installs the handler that turns unexpected painting warnings into test failures.
void FailOnUnexpectedPaintingWarnings();

}  // namespace ledgora::testing
