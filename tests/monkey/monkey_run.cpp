// The run: the real program object with its real message boxes and dialogs, answered by the
// modal answerer; file dialogs and the printer kept inside the run's folder.
#include "monkey_run.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrinter>
#include <QSettings>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/child_frame.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/program_options.h"
#include "app/view_widget.h"
#include "dic/book_settings.h"
#include "modal_answerer.h"
#include "monkey_dialogs.h"
#include "monkey_hands.h"
#include "run_trace.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/fixed_clock.h"
#include "support/memory_services.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "view/ledgora_view.h"

namespace ledgora::monkey {
namespace {

// Undo and redo of a whole run must reach its start, so the history keeps every step.
constexpr int kUndoStepsKept = 100000;
constexpr int kUndoMemoryMB = 65536;

void Flush() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void PrepareSettings(const testing::TempDir& dir) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(dir.File("settings")));
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "kazetoko", "Ledgora");
    settings.setValue("Settings/UndoSteps", kUndoStepsKept);
    settings.setValue("Settings/UndoMemoryMB", kUndoMemoryMB);
    std::filesystem::create_directory(dir.File("instance"));
}

// Where two byte strings part, for the failure message.
std::string Difference(const std::string& got, const std::string& wanted) {
    std::size_t at = 0;
    while (at < got.size() && at < wanted.size() && got[at] == wanted[at]) {
        ++at;
    }
    return " (" + std::to_string(got.size()) + " bytes against " + std::to_string(wanted.size()) +
           ", first difference at byte " + std::to_string(at) + ")";
}

// The bytes of a book without the empty last line a month may end in (the line the entry screen
// keeps for typing, which it makes again whenever it shows a month, the place an undo command
// shows among them) and with the entry screen's own choices cleared (the book's form, the
// cash-book modes and the panel's quick dictionary, which undo and redo leave as they are).
std::string ComparableBytes(const std::string& bytes, const std::string& scratch) {
    std::ofstream(scratch, std::ios::binary) << bytes;
    ReadOutcome read = ReadBookFile(scratch);
    if (read.status != ReadOutcome::Status::Ok) {
        return {};
    }
    Book& copy = *read.book;
    for (Setting view :
         {Setting::SuitotyoForm, Setting::GenkinSyusi, Setting::SyusiFukusya, Setting::DicSwitch}) {
        SetSetting(copy.GetDic(), view, 0);
    }
    for (int index = 0; index <= copy.GetYearUpperBound(); ++index) {
        int year = copy.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            int last = copy.GetLineUpperBound(year, month);
            if (last >= 0 && copy.IsLineEmpty(year, month, last)) {
                copy.RemoveLineAt(year, month, last);
            }
        }
    }
    return BookFileBytes(copy);
}

// The action and the history and line counts it left, for LEDGORA_MONKEY_VERBOSE.
void PrintState(int step, CLedgoraDoc& book, CMainFrame& frame) {
    if (LedgoraViewWidget* view = frame.ActiveView()) {
        std::fprintf(
            stderr, "  [%s mode %d, %d-%d, row %d col %d, %s]\n",
            frame.ActiveFrame()->windowTitle().toStdString().c_str(), view->Core().ScreenModeNow(),
            view->Core().State().year, view->Core().State().month, view->Core().State().cursorRow,
            view->Core().State().cursorColumn, &view->Doc() == &book ? "the book" : "another book");
    }
    std::string months;
    for (int month = 1; month <= 12; ++month) {
        months += " " + std::to_string(book.GetBook().GetLineUpperBound(2026, month) + 1);
    }
    std::fprintf(stderr, "%d: %s | undo %d, redo %d, bytes %zu, lines%s, modified %d\n", step,
                 TraceAction().c_str(), book.History().UndoCount(), book.History().RedoCount(),
                 BookFileBytes(book.GetBook()).size(), months.c_str(), book.IsModified());
}

bool Fail(const std::string& reason) {
    NoteFailure(reason);
    return false;
}

class Run {
public:
    Run(std::uint64_t seed, int events) : seed_(seed), dice_(seed), events_(events) {}

    RunOutcome Go();

private:
    bool Start(const std::string& path);
    bool SaveAndReadBack(CLedgoraDoc& book);
    bool UndoAndRedoEverything(CLedgoraDoc& book);
    bool Trigger(int command);
    void KeepForReading(const std::string& what, const std::string& bytes);

    testing::TempDir dir_;
    std::uint64_t seed_;
    Dice dice_;
    int events_;
    testing::FixedClock clock_{{2026, 11, 20}};
    testing::MemoryClipboard clipboard_;
    std::unique_ptr<MonkeyDialogs> dialogs_;
    std::unique_ptr<CLedgoraApp> app_;
    std::string original_;
    std::string saved_;
    RunOutcome outcome_;
};

bool Run::Start(const std::string& path) {
    dialogs_ = std::make_unique<MonkeyDialogs>(
        [this]() -> QWidget* { return app_ ? &app_->MainFrame() : nullptr; }, dice_,
        dir_.path().string());
    AppServices services;
    services.dialogs = dialogs_.get();
    services.clock = &clock_;
    services.clipboard = &clipboard_;
    services.instanceFolder = QString::fromStdString(dir_.File("instance"));
    services.helpPage = LEDGORA_HELP_PAGE;
    services.starterFolder = LEDGORA_STARTER_DIR;
    app_ = std::make_unique<CLedgoraApp>(services);
    auto parsed =
        ParseProgramCommandLine({"ledgora", "--month", "2026-11", QString::fromStdString(path)});
    if (!app_->InitInstance(std::get<ProgramOptions>(parsed))) {
        return Fail("the program did not start");
    }
    // Whatever is printed goes to a file of the run.
    app_->Printer().setOutputFormat(QPrinter::PdfFormat);
    app_->Printer().setOutputFileName(QString::fromStdString(dir_.File("printed.pdf")));
    app_->MainFrame().activateWindow();
    if (!QTest::qWaitForWindowExposed(&app_->MainFrame())) {
        return Fail("the main window was not shown");
    }
    Flush();
    return app_->MainFrame().Frames().size() == 1 || Fail("the book did not open");
}

RunOutcome Run::Go() {
    PrepareSettings(dir_);
    outcome_.book = dice_.Chance(50) ? "sole-proprietor.ldg" : "corporate.ldg";
    std::string path = dir_.File(outcome_.book);
    std::filesystem::copy_file(std::string(LEDGORA_SOURCE_DIR) + "/samples/" + outcome_.book, path);
    original_ = testing::ReadFileBytes(path);
    ModalAnswerer answerer(dice_);
    if (Start(path)) {
        CLedgoraDoc& book = app_->MainFrame().Frames()[0]->Doc();
        int step = 0;
        MonkeyHands hands(*app_, book, dice_,
                          [&step](const std::string& action) { TraceStep(step, action); });
        bool verbose = qEnvironmentVariableIsSet("LEDGORA_MONKEY_VERBOSE");
        for (step = 1; step <= events_ && Failure().empty(); ++step) {
            hands.Act();
            Flush();
            outcome_.steps = step;
            if (verbose) {
                PrintState(step, book, app_->MainFrame());
            }
        }
        TraceStep(outcome_.steps, "the checks after the run");
        if (Failure().empty() && app_->MainFrame().FramesOf(book).empty()) {
            Fail("the book under test was closed");
        } else if (Failure().empty() && SaveAndReadBack(book)) {
            UndoAndRedoEverything(book);
        }
    }
    outcome_.answers = answerer.Answered();
    app_.reset();
    Flush();
    outcome_.passed = Failure().empty();
    return outcome_;
}

// Saved, the file reads back as the same book, and the aggregation order builds from it.
bool Run::SaveAndReadBack(CLedgoraDoc& book) {
    testing::RecordingPrompter quiet;
    std::string path = book.GetPathName();
    if (path.empty() || !book.OnSaveDocument(path, quiet)) {
        return Fail("the book could not be saved to '" + path + "'");
    }
    saved_ = testing::ReadFileBytes(path);
    ReadOutcome read = ReadBookFile(path);
    if (read.status != ReadOutcome::Status::Ok || read.trailingBytes != 0) {
        return Fail("the saved book does not read back");
    }
    read.book->SetSyukeiSequence();
    if (BookFileBytes(*read.book) != saved_ || BookFileBytes(book.GetBook()) != saved_) {
        return Fail("the book read back differs from the one saved");
    }
    return true;
}

// Events are run before the command, not after it, so that the book is looked at as the
// command left it: the refresh that follows gives a shown month without lines its first line.
bool Run::Trigger(int command) {
    Flush();
    app_->MainFrame().UpdateCommandStates();
    QAction* action = app_->MainFrame().Action(command);
    if (action == nullptr || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

// A book that failed a check is kept in the working folder as monkey-<seed>-<what>.ldg (with the
// saved file when redo missed it), for ledgora-cli dump to compare.
void Run::KeepForReading(const std::string& what, const std::string& bytes) {
    std::string name = "monkey-" + std::to_string(seed_) + "-" + what + ".ldg";
    std::ofstream(name, std::ios::binary) << bytes;
    std::fprintf(stderr, "monkey: the book is kept as %s\n", name.c_str());
}

// Undo through the menu reaches the sample's bytes; redo of as many steps comes back to the
// saved file's (both up to the entry screen's typing lines).
bool Run::UndoAndRedoEverything(CLedgoraDoc& book) {
    app_->MainFrame().Activate(book);
    Flush();
    int steps = book.History().UndoCount();
    if (steps == 0) {
        // Nothing to undo: what the screens made since everything was undone stays.
        return BookFileBytes(book.GetBook()) == saved_ ||
               Fail("the book is not the saved one while there is nothing to undo");
    }
    while (book.History().CanUndo()) {
        if (!Trigger(command::kEditUndo)) {
            return Fail("元に戻す is disabled while the history has steps");
        }
        if (qEnvironmentVariableIsSet("LEDGORA_MONKEY_VERBOSE")) {
            TraceStep(outcome_.steps, "undo at the end");
            PrintState(outcome_.undos, book, app_->MainFrame());
        }
        if (++outcome_.undos > steps + 1) {
            return Fail("undo does not come to an end");
        }
    }
    // The start is the sample's bytes, up to the line the entry screen keeps for typing in the
    // month it shows.
    std::string now = BookFileBytes(book.GetBook());
    std::string scratch = dir_.File("scratch.ldg");
    if (now != original_ && ComparableBytes(now, scratch) != ComparableBytes(original_, scratch)) {
        KeepForReading("undone", now);
        return Fail("undo of " + std::to_string(steps) + " steps does not give the sample's bytes" +
                    Difference(now, original_));
    }
    // As many steps again as were undone: the run may have left steps to redo beyond them.
    for (int redone = 0; redone < outcome_.undos; ++redone) {
        if (!Trigger(command::kEditRedo)) {
            return Fail("やり直す is disabled while the history has steps");
        }
    }
    std::string redone = BookFileBytes(book.GetBook());
    if (redone != saved_ && ComparableBytes(redone, scratch) != ComparableBytes(saved_, scratch)) {
        KeepForReading("redone", redone);
        KeepForReading("saved", saved_);
        return Fail("redo of as many steps does not give the saved file's bytes" +
                    Difference(redone, saved_));
    }
    return true;
}

}  // namespace

RunOutcome RunMonkey(std::uint64_t seed, int events) {
    BeginTrace(seed, events);
    return Run(seed, events).Go();
}

}  // namespace ledgora::monkey
