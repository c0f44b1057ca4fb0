// The import window's first screen on a 100,000-row bank statement: from the file chosen to the
// window painted with its rows and lines, beside a plain split of the same bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <chrono>
#include <fstream>

#include "app/import_commands.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "bench/bank_statement.h"
#include "bench/sample_program.h"

namespace {

constexpr int kRows = 100000;

ledgora::CLedgoraApp* program = nullptr;
std::string statementPath;

const std::string& StatementBytes() {
    static const std::string bytes = ledgora::bench::BankStatementBytes(kRows);
    return bytes;
}

void BM_PlainSplit(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledgora::bench::PlainSplit(StatementBytes()));
    }
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

// The file read, decoded, split, its roles guessed, its rows read and mapped, and the window's
// first paint; the window is closed as soon as it was painted.
void BM_PreviewFirstScreen(benchmark::State& state) {
    ledgora::ImportCommands commands(*program, program->MainFrame(), program->Settings());
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double seconds = 0;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (window != nullptr) {
                window->grab();  // the first screen, painted
                seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                window->close();
            }
        });
        commands.ImportFile(statementPath);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_PreviewFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ledgora::bench::RunOnSampleProgram(
        argc, argv, [](ledgora::CLedgoraApp& app, const QString& home) {
            statementPath = QDir(home).filePath("statement.csv").toStdString();
            std::ofstream(statementPath, std::ios::binary) << StatementBytes();
            program = &app;
        });
}
