// Finding, checking and replacing the uses of a dictionary code in the lines.
#include <gtest/gtest.h>

#include <vector>

#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::RecordingPrompter;

// Checks how a Book finds, tests and replaces the uses of a dictionary code in its lines. The
// fixture spreads a few accounts and descriptions over months in three different years, and the
// cases turn names into codes through the builder. A RecordingPrompter takes the place of the
// user: it gives the answer prepared for it and keeps the texts shown. This constant is the
// question expected when a search reaches the end of the journal.
constexpr const char* kWrapQuestion = "仕訳帳の最後まで検索しました。\n最初から検索しますか？";

// 現金 stands in four fields: credit in 2003, debit and credit in 2004, debit in 2005. 備品 is
// registered but used in no line, which serves the unused cases.
class BookSearch : public ::testing::Test {
protected:
    BookSearch() : builder_(book_) {
        builder_.Kamoku("現金", kClassAsset);
        builder_.Kamoku("普通預金", kClassAsset);
        builder_.Kamoku("備品", kClassAsset);
        builder_.Kamoku("売上", kClassRevenue);
        builder_.Kamoku("消耗品費", kClassExpense);
        builder_.Tekiyo("文具");
        builder_.Tekiyo("切手");
        builder_.Tekiyo("年末");
        builder_.Lines(2003, 12, {{"12/5", "消耗品費", "文具", 100, "現金", "※"}});
        builder_.Lines(
            2004, 3,
            {{"3/1", "現金", "", 500, "売上", ""}, {"3/15", "消耗品費", "", 200, "現金", "切手"}});
        // A December date in the January 2005 array; searches order it by the array it lies in,
        // not by its own date.
        builder_.Lines(2005, 1, {{"12/28", "現金", "", 300, "売上", "年末"}});
    }

    int Kamoku(const char* name) const { return builder_.KamokuCode(name); }
    int Tekiyo(const char* name) const { return builder_.TekiyoCode(name); }

    // Declared before builder_, which keeps a reference to it and needs it constructed first.
    Book book_;
    BookBuilder builder_;
};

TEST_F(BookSearch, IsDicCodeFreeNamesTheFirstUse) {
    // The first use is the lowest year, month and line. The text joins the array's year with the
    // line's own date, so the December line in January 2005 reads 2005年12月28日.
    struct Case {
        const char* name;
        int code;
        bool free;
        const char* text;
    } cases[] = {
        {"account on both sides", Kamoku("現金"), false, "2003年12月5日"},
        {"only a credit description", Tekiyo("切手"), false, "2004年3月15日"},
        {"December line of a January array", Tekiyo("年末"), false, "2005年12月28日"},
        {"unused", Kamoku("備品"), true, ""},
    };
    for (const Case& c : cases) {
        // Starting from a non-empty text proves that a free code clears it.
        std::string text = "old";
        EXPECT_EQ(book_.IsDicCodeFree(c.code, text), c.free) << c.name;
        EXPECT_EQ(ToUtf8(text), c.text) << c.name;
    }
}

TEST_F(BookSearch, FindCodeLooksForwardThenOffersToWrap) {
    enum class Answer { None, Yes, No };
    // Positions are year, month, line and column, with accounts in columns 1 and 4 and
    // descriptions in 2 and 5. The search begins after the start column: from the 現金 at {2005, 1,
    // 0, 1} it finds nothing more and asks. After a wrap the start column itself may be found, as
    // with 切手.
    struct Case {
        const char* name;
        BookPosition start;
        int code;
        Answer answer;
        BookPosition found;
    } cases[] = {
        {"later column of the start line",
         {2003, 12, 0, 1},
         Kamoku("現金"),
         Answer::None,
         {2003, 12, 0, 4}},
        {"description after the start column",
         {2003, 12, 0, 1},
         Tekiyo("文具"),
         Answer::None,
         {2003, 12, 0, 2}},
        {"next line", {2004, 3, 0, 4}, Kamoku("現金"), Answer::None, {2004, 3, 1, 4}},
        {"next year", {2004, 3, 1, 4}, Kamoku("現金"), Answer::None, {2005, 1, 0, 1}},
        {"start before the first year",
         {2000, 1, 0, 1},
         Kamoku("現金"),
         Answer::None,
         {2003, 12, 0, 4}},
        {"last use, wrap accepted", {2005, 1, 0, 1}, Kamoku("現金"), Answer::Yes, {2003, 12, 0, 4}},
        {"last use, wrap refused", {2005, 1, 0, 1}, Kamoku("現金"), Answer::No, {}},
        {"only use is the start column",
         {2004, 3, 1, 5},
         Tekiyo("切手"),
         Answer::Yes,
         {2004, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        RecordingPrompter prompter;
        // The answer must be prepared before the search, which asks in the middle of its run.
        if (c.answer == Answer::Yes) {
            prompter.AnswerYes();
        } else if (c.answer == Answer::No) {
            prompter.AnswerNo();
        }
        EXPECT_EQ(book_.FindCode(c.start, c.code, prompter), c.found) << c.name;
        std::vector<std::string> asked;
        // A prepared answer also means that exactly one question is expected; otherwise the list
        // must stay empty.
        if (c.answer != Answer::None) {
            asked.push_back(kWrapQuestion);
        }
        EXPECT_EQ(prompter.Texts(), asked) << c.name;
    }
}

TEST_F(BookSearch, FindCodeReportsAnUnusedItem) {
    RecordingPrompter prompter;
    // A code without uses gives the default position and one notice instead of the offer to wrap.
    EXPECT_EQ(book_.FindCode({2004, 3, 0, 1}, Kamoku("備品"), prompter), BookPosition{});
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].kind, RecordingPrompter::Shown::Kind::Notice);
    EXPECT_EQ(prompter.shown()[0].text, "この項目(備品)は使われていません。");
}

TEST_F(BookSearch, ReplaceCodeCountsEveryReplacedField) {
    // The count is of fields, not lines, and runs over the whole book: 現金 gives 4 from four lines
    // in three years.
    struct Case {
        const char* name;
        int from;
        int to;
        int count;
    } cases[] = {
        {"account on both sides of the year", Kamoku("現金"), Kamoku("普通預金"), 4},
        {"description", Tekiyo("文具"), Tekiyo("切手"), 1},
        {"unused", Kamoku("備品"), Kamoku("現金"), 0},
    };
    for (const Case& c : cases) {
        // Each case works on a copy, so a replacement cannot change the uses the next case counts.
        // The copy starts unmodified because the fixture's last Lines call cleared the flag.
        Book book = book_;
        EXPECT_EQ(book.ReplaceCode(c.from, c.to), c.count) << c.name;
        std::string text;
        EXPECT_TRUE(book.IsDicCodeFree(c.from, text)) << c.name;
        EXPECT_EQ(book.IsModified(), c.count > 0) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
