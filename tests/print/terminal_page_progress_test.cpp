// The command line's page progress: the line it rewrites, and a signal as a cancel.
#include "print/terminal_page_progress.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace ledgora {
namespace {

// Drives the page progress with string streams and raised signals, and reads the text only once
// the inner scope has destroyed the progress, since the destructor ends the line.
TEST(TerminalPageProgress, WritesOncePerPercentAndEndsTheLine) {
    struct Case {
        bool shows;
        int lastPage;
        const char* written;
    } cases[] = {
        {true, 3, "\rpage 1 / 3\rpage 2 / 3\rpage 3 / 3\n"},
        {true, 200, "\rpage 1 / 200\rpage 2 / 200\rpage 4 / 200\rpage 6 / 200\n"},
        {false, 3, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        {
            TerminalPageProgress progress(out, c.shows);
            // Of 200 pages, pages 1 to 6 are 0, 1, 1, 2, 2 and 3 percent, so 3 and 5 write
            // nothing.
            for (int page = 1; page <= c.lastPage && page <= 6; ++page) {
                EXPECT_TRUE(progress.BeforePage(page, c.lastPage));
            }
        }
        EXPECT_EQ(out.str(), c.written) << c.lastPage;
    }
}

void Ignore(int) {}

TEST(TerminalPageProgress, ASignalCancelsAtTheNextPageAndTheOldHandlerComesBack) {
    for (int signal : {SIGINT, SIGTERM}) {
        // signal returns the handler it replaces, so putting Ignore in first lets the later call
        // show that the destructor restored it.
        std::signal(signal, Ignore);
        std::ostringstream out;
        {
            TerminalPageProgress progress(out, false);
            EXPECT_TRUE(progress.BeforePage(1, 9));
            // raise returns after the handler has run, so the next BeforePage must already refuse.
            std::raise(signal);
            EXPECT_FALSE(progress.BeforePage(2, 9)) << signal;
        }
        EXPECT_EQ(std::signal(signal, SIG_DFL), Ignore) << signal;
        TerminalPageProgress next(out, false);
        EXPECT_TRUE(next.BeforePage(1, 1)) << "a new job starts uninterrupted";
    }
}

}  // namespace
}  // namespace ledgora
