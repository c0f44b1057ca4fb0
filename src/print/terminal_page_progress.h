// The progress of a PDF written on the command line: "page N / M" rewritten in place on a
// terminal, and Ctrl+C or a terminate signal taken as a cancel between pages.
#pragma once

#include <csignal>
#include <ostream>

namespace ledgora {

// One at a time: while it lives, SIGINT and SIGTERM only mark the job as interrupted.
class TerminalPageProgress {
public:
    // shows: whether the progress is written (the stream is a terminal).
    TerminalPageProgress(std::ostream& out, bool shows);
    ~TerminalPageProgress();
    TerminalPageProgress(const TerminalPageProgress&) = delete;
    TerminalPageProgress& operator=(const TerminalPageProgress&) = delete;

    // Asked before each page; false once a signal came.
    bool BeforePage(int page, int lastPage);
    bool Interrupted() const;

private:
    std::ostream& out_;
    bool shows_;
    int shownPercent_ = -1;
    bool written_ = false;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace ledgora
