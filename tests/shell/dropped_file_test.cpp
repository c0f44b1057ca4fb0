// What a file dropped on the main window does, decided by its name.
#include "shell/dropped_file.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace ledgora {
namespace {

// Only the ending of the last path part counts, in either letter case: BOOKS.LDG opens, while
// books.ldg.bak is refused for its .bak. A name needs something before the dot, so a bare .ldg is
// refused, and a path ending in a slash has no file name to judge.
TEST(DroppedFile, DataFilesOpenStatementsAreImportedAndEverythingElseIsRefused) {
    struct Case {
        const char* path;
        DropAction action;
    };
    const Case cases[] = {
        {"/home/a/books.ldg", DropAction::OpenBook},
        {"/home/a/BOOKS.LDG", DropAction::OpenBook},
        {"/home/a/帳簿.Ldg", DropAction::OpenBook},
        {"/home/a/statement.csv", DropAction::ImportStatement},
        {"/home/a/CARD.TSV", DropAction::ImportStatement},
        {"/home/a/明細.txt", DropAction::ImportStatement},
        {"/home/a/statement.pdf", DropAction::Refuse},
        {"/home/a/books.ldg.bak", DropAction::Refuse},
        {"/home/a/books.ldg/", DropAction::Refuse},
        {".ldg", DropAction::Refuse},
        {"/home/a/ldg", DropAction::Refuse},
        {"", DropAction::Refuse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionForDroppedFile(c.path), c.action) << c.path;
    }
}

// The name goes in and the sentence comes out as CP932, so the test converts both ways around its
// UTF-8 literals.
TEST(DroppedFile, TheRefusalNamesTheFile) {
    EXPECT_EQ(ToUtf8(DroppedFileRefused(FromUtf8("明細.pdf"))),
              "明細.pdf は帳簿のファイル (*.ldg) ではないので開けません。");
}

}  // namespace
}  // namespace ledgora
