// The clipboard steps of copy and paste: what each failure shows and what it leaves behind.
#include <gtest/gtest.h>

#include "exchange/clipboard_transfer.h"
#include "support/book_builder.h"
#include "support/memory_services.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using Texts = std::vector<std::string>;

// Runs the clipboard steps of copy and paste against a clipboard in memory that can be told which
// step fails, while a recording prompter collects the messages. This line, nine fields in tab
// form, is both the text copied and the text pasted. Each case compares the messages with the
// outcome: the return value for a copy, the inserted lines for a paste.
const std::string kLine = "3\t15\t空白\t\t\t1200\t空白\t\t\r\n";

TEST(ClipboardTransfer, EachFailedStepOfACopyShowsItsMessage) {
    struct Case {
        ClipboardFailure failure;
        Texts shown;
    } cases[] = {
        {ClipboardFailure::None, {}},
        {ClipboardFailure::Open, {"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを開くことに失敗しました"}},
        {ClipboardFailure::Empty, {"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを空にすることに失敗しました"}},
        {ClipboardFailure::SetData, {"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞへﾃﾞｰﾀをｾｯﾄすることができませんでした"}},
        {ClipboardFailure::Close, {"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを閉じることができませんでした"}},
    };
    for (const Case& c : cases) {
        testing::MemoryClipboard clipboard;
        testing::RecordingPrompter prompter;
        clipboard.FailNext(c.failure);
        // The copy reports success exactly when no message was shown.
        EXPECT_EQ(PutOnClipboard(clipboard, FromUtf8(kLine), prompter), c.shown.empty())
            << c.shown.size();
        EXPECT_EQ(prompter.Texts(), c.shown);
    }
}

// Closing comes after the lines are inserted, so a failed close shows its message but the pasted
// line stays. The other failures stop before the book is touched.
TEST(ClipboardTransfer, APasteOnlyTakesTextTheClipboardCouldGive) {
    struct Case {
        const char* name;
        bool holdsText;
        ClipboardFailure failure;
        Texts shown;
        int pasted;
    } cases[] = {
        {"text", true, ClipboardFailure::None, {}, 1},
        {"no text", false, ClipboardFailure::None, {"ClipboardData is NULL"}, 0},
        {"cannot open", true, ClipboardFailure::Open, {"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを開くことに失敗しました"}, 0},
        {"cannot close after pasting",
         true,
         ClipboardFailure::Close,
         {"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞを閉じることができませんでした"},
         1},
    };
    for (const Case& c : cases) {
        Book book;
        // The month starts with one line, hence the 1 added to the expected size.
        testing::BookBuilder(book).Lines(2004, 3, {{"3/1"}});
        testing::MemoryClipboard clipboard;
        testing::RecordingPrompter prompter;
        if (c.holdsText) {
            clipboard.SetText(FromUtf8(kLine));
        }
        // Set after the text is in place, so that the failure is meant for the paste.
        clipboard.FailNext(c.failure);
        PasteResult result = PasteFromClipboard(book, {2004, 3, 0}, clipboard, '\t', prompter);
        EXPECT_EQ(result.insertedLines, c.pasted) << c.name;
        EXPECT_EQ(prompter.Texts(), c.shown) << c.name;
        EXPECT_EQ(book.MonthLines(2004, 3).size(), 1u + c.pasted) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
