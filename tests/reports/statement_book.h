// A book built from readable rows with what a statement command needs around it.
#pragma once

#include "reports/statement_context.h"
#include "store/book.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"

namespace ledgora::testing {

struct StatementBook {
    explicit StatementBook(int screenMode = kScreenKinyu)
        : b(book), context{book, screenMode, prompter, state, array} {}

    Book book;
    BookBuilder b;
    RecordingPrompter prompter;
    StatementState state;
    CMyPrintArray array;
    StatementContext context;
};

}  // namespace ledgora::testing
