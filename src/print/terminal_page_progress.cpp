// The progress line is written once per percent, so a long job writes about a hundred times.
#include "print/terminal_page_progress.h"

namespace ledgora {
namespace {

// Reports the progress of a page job and turns a signal into a stop request. The handler does no
// more than set this flag, which BeforePage reads once per page. The flag is shared by the whole
// process, and the destructor puts back the handlers the constructor replaced.
volatile std::sig_atomic_t interrupted = 0;

void NoteInterrupt(int) {
    interrupted = 1;
}

void Catch(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);
}

}  // namespace

TerminalPageProgress::TerminalPageProgress(std::ostream& out, bool shows)
    : out_(out), shows_(shows) {
    // Cleared before the handlers go in; clearing it afterwards could lose a signal that had just
    // arrived.
    interrupted = 0;
    Catch(SIGINT, previousInterrupt_);
    Catch(SIGTERM, previousTerminate_);
}

TerminalPageProgress::~TerminalPageProgress() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    if (written_) {
        out_ << '\n' << std::flush;
    }
}

bool TerminalPageProgress::BeforePage(int page, int lastPage) {
    // The long long factor keeps page * 100 from overflowing an int.
    int percent = lastPage > 0 ? static_cast<int>(page * 100LL / lastPage) : 100;
    if (shows_ && percent != shownPercent_) {
        shownPercent_ = percent;
        written_ = true;
        out_ << "\rpage " << page << " / " << lastPage << std::flush;
    }
    return !Interrupted();
}

bool TerminalPageProgress::Interrupted() const {
    return interrupted != 0;
}

}  // namespace ledgora
