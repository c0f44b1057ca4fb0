// The failure report of a monkey run and the guards that turn faults into it.
#include "run_trace.h"

#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/fatal.h"
#include "text/cp932.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define LEDGORA_MONKEY_SANITIZED 1
#endif

namespace ledgora::monkey {
namespace {

constexpr auto kNoEventLimit = std::chrono::seconds(10);
constexpr auto kNoStepLimit = std::chrono::seconds(90);

// Plain buffers, so that a report made while the process ends still finds them.
std::mutex traceMutex;
std::uint64_t traceSeed = 0;
int traceEvents = 0;
int traceStep = 0;
char traceAction[512] = "";
char failure[1024] = "";

std::atomic<std::int64_t> lastEvent{0};
std::atomic<std::int64_t> lastStep{0};
pthread_t mainThread;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Every event delivered anywhere counts as the program being alive.
class EventClock : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override {
        lastEvent.store(NowMs(), std::memory_order_relaxed);
        return false;
    }
};

void PrintLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

void QtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // Notes that are no fault of the program: the offscreen platform names what it cannot do
    // for a window (raise it, size hints), and Qt's page setup dialog warns of every printer
    // that writes a PDF file (the program's printer where none is installed), with which it
    // works all the same on this system.
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith("This plugin does not support ") ||
        message == "QPageSetupDialog: Cannot be used on non-native printers") {
        return;
    }
    NoteFailure("Qt warning: " + message.toStdString());
}

// The hung thread prints where it is, then the process ends.
void OnHangSignal(int /*signal*/) {
#ifdef LEDGORA_MONKEY_SANITIZED
    __sanitizer_print_stack_trace();
#endif
    _exit(3);
}

void Watch() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::int64_t now = NowMs();
        std::int64_t step = lastStep.load(std::memory_order_relaxed);
        std::int64_t event = lastEvent.load(std::memory_order_relaxed);
        const char* what = nullptr;
        if (step != 0 && now - event > kNoEventLimit.count() * 1000) {
            what = "hang: no event processed for 10 s";
        } else if (step != 0 && now - step > kNoStepLimit.count() * 1000) {
            what = "hang: no step ended for 90 s";
        }
        if (what != nullptr) {
            PrintLine(std::string("monkey: FAILED ") + what + " — " + TraceLine());
            pthread_kill(mainThread, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::seconds(5));
            _exit(3);
        }
    }
}

}  // namespace

void BeginTrace(std::uint64_t seed, int events) {
    std::lock_guard lock(traceMutex);
    traceSeed = seed;
    traceEvents = events;
    traceStep = 0;
    traceAction[0] = 0;
    failure[0] = 0;
    lastStep.store(NowMs());
    lastEvent.store(NowMs());
}

void TraceStep(int step, const std::string& action) {
    {
        std::lock_guard lock(traceMutex);
        traceStep = step;
        std::snprintf(traceAction, sizeof traceAction, "%s", action.c_str());
    }
    lastStep.store(NowMs(), std::memory_order_relaxed);
}

std::string TraceLine() {
    std::lock_guard lock(traceMutex);
    char line[1024];
    std::snprintf(line, sizeof line,
                  "seed %llu, step %d of %d (%s); replay: make monkey SEED=%llu EVENTS=%d",
                  static_cast<unsigned long long>(traceSeed), traceStep, traceEvents, traceAction,
                  static_cast<unsigned long long>(traceSeed), traceEvents);
    return line;
}

std::string TraceAction() {
    std::lock_guard lock(traceMutex);
    return traceAction;
}

void NoteFailure(const std::string& reason) {
    bool first = false;
    {
        std::lock_guard lock(traceMutex);
        if (failure[0] == 0) {
            std::snprintf(failure, sizeof failure, "%s", reason.empty() ? "?" : reason.c_str());
            first = true;
        }
    }
    if (first) {
        PrintLine("monkey: FAILED " + reason + " — " + TraceLine());
    }
}

std::string Failure() {
    std::lock_guard lock(traceMutex);
    return failure;
}

void FailNow(const std::string& reason) {
    PrintLine("monkey: FAILED " + reason + " — " + TraceLine());
    _exit(1);
}

void InstallGuards() {
    mainThread = pthread_self();
    qInstallMessageHandler(QtMessage);
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new EventClock(application));
    SetFatalHandler([](const std::vector<std::string>& messages) {
        std::string text;
        for (const std::string& message : messages) {
            text += " " + ToUtf8(message);
        }
#ifdef LEDGORA_MONKEY_SANITIZED
        __sanitizer_print_stack_trace();
#endif
        FailNow("fatal diagnostic:" + text);
    });
#ifdef LEDGORA_MONKEY_SANITIZED
    __sanitizer_set_death_callback([] {
        std::fprintf(stderr, "monkey: FAILED sanitizer report — seed %llu, step %d (%s)\n",
                     static_cast<unsigned long long>(traceSeed), traceStep, traceAction);
    });
#endif
    std::signal(SIGUSR1, OnHangSignal);
    std::thread(Watch).detach();
}

}  // namespace ledgora::monkey
