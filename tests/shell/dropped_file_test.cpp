// What a file dropped on the main window does, decided by its name.
#include "shell/dropped_file.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace ledgora {
namespace {

TEST(DroppedFile, DataFilesOpenAndEverythingElseIsRefused) {
    struct Case {
        const char* path;
        DropAction action;
    };
    const Case cases[] = {
        {"/home/a/books.ldg", DropAction::OpenBook},
        {"/home/a/BOOKS.LDG", DropAction::OpenBook},
        {"/home/a/帳簿.Ldg", DropAction::OpenBook},
        {"/home/a/statement.csv", DropAction::Refuse},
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

TEST(DroppedFile, TheRefusalNamesTheFile) {
    EXPECT_EQ(ToUtf8(DroppedFileRefused(FromUtf8("明細.csv"))),
              "明細.csv は帳簿のファイル (*.ldg) ではないので開けません。");
}

}  // namespace
}  // namespace ledgora
