// The book window's refresh after a typed key and after a month step, with no assistive
// technology listening and with a listener that hears every accessibility event.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "app/child_frame.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/view_accessible.h"
#include "app/view_widget.h"
#include "bench/sample_program.h"
#include "entry/kinyu_cells.h"
#include "view/ledgora_view.h"

namespace {

ledgora::LedgoraViewWidget* window = nullptr;

void Settle() {
    QCoreApplication::processEvents();
}

void Listen(benchmark::State& state) {
    if (state.range(0) != 0) {
        ledgora::SetViewAccessibilityListener([](QAccessibleEvent*) {});
    } else {
        ledgora::SetViewAccessibilityListener({});
    }
}

QPoint CenterOf(const ledgora::Rect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A digit typed into an amount cell and taken back: the cell drawn twice, the events of each.
void BM_TypeInAmountCell(benchmark::State& state) {
    Listen(state);
    ledgora::CLedgoraView& core = window->Core();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      CenterOf(core.BookCellRect(core.State().topRow, 3)));
    Settle();
    for (auto _ : state) {
        QTest::keyClick(window, Qt::Key_1);
        Settle();
        QTest::keyClick(window, Qt::Key_Backspace);
        Settle();
    }
    ledgora::SetViewAccessibilityListener({});
}
BENCHMARK(BM_TypeInAmountCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 翌月 and back: two whole screens drawn, with the table's model change events.
void BM_MonthStep(benchmark::State& state) {
    Listen(state);
    ledgora::CLedgoraView& core = window->Core();
    QPoint next = CenterOf(core.Frame().CellRect(ledgora::kKinyuNextMonth));
    QPoint previous = CenterOf(core.Frame().CellRect(ledgora::kKinyuPrevMonth));
    for (auto _ : state) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, next);
        Settle();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, previous);
        Settle();
    }
    ledgora::SetViewAccessibilityListener({});
}
BENCHMARK(BM_MonthStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return ledgora::bench::RunOnSampleProgram(
        argc, argv, [](ledgora::CLedgoraApp& app, const QString&) {
            window = &app.MainFrame().Frames().front()->View();
            window->setFocus();
        });
}
