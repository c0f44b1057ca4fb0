// Dictionary deletions checked against the lines of a real book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/dic_path.h"
#include "dic/siwake_text.h"
#include "store/book.h"
#include "store/book_code_use.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::RecordingPrompter;

// Shows which dictionary items a book lets go. DeleteCode is asked for one item and
// DeleteGroupMembers for a whole group; in both, an item still used by a line of the book stays,
// and for a single item a use in a journal template counts too. The book supplies dictionary and
// lines, and a recording prompter keeps the messages so their wording can be compared.
TEST(BookCodeUse, DeleteCodeNamesTheFirstLineOrTemplateThatUsesTheItem) {
    Book book;
    BookBuilder builder(book);
    int genkin = builder.Kamoku("現金", kClassAsset);
    int yatin = builder.Kamoku("地代家賃", kClassExpense);
    int tuki = builder.Tekiyo("月極");
    int kotu = builder.Kamoku("交通費", kClassExpense);
    // March is entered before February, yet the notice for 現金 names February 3: months are
    // searched in date order. Within a month the order of the lines decides, so 交通費 is reported
    // for March 20, which stands before March 15.
    builder
        .Lines(2004, 3,
               {{"3/20", "交通費", "", 500, "現金", ""}, {"3/15", "交通費", "", 800, "現金", ""}})
        .Lines(2004, 2, {{"2/3", "地代家賃", "", 50000, "現金", ""}});
    builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    // The template is the only user of 月極, which no line mentions, so its notice has to name the
    // template 家賃 instead of a date.
    SiwakeFields rent{static_cast<std::int16_t>(yatin),
                      0,
                      0,
                      static_cast<std::int16_t>(genkin),
                      static_cast<std::int16_t>(tuki),
                      "家賃"_j,
                      "",
                      0,
                      ""};
    builder.Kamoku(ToUtf8(MakeSiwakeText(rent)), kClassAsset, "【仕訳辞書】");
    book.GetDic().FindSyukeiCodes();
    // Building the book marks it modified. Clearing that here lets the last check show that
    // refused deletions change nothing.
    book.ClearModified();

    struct Case {
        int code;
        std::string notice;
    } cases[] = {
        {genkin, "(現金)は2004年2月3日に使用しているので削除できません。"},
        {kotu, "(交通費)は2004年3月20日に使用しているので削除できません。"},
        {tuki, "(月極)は仕訳辞書の(家賃)で使用しているので削除できません。"},
    };
    for (const Case& c : cases) {
        RecordingPrompter prompter;
        EXPECT_FALSE(DeleteCode(book, c.code, true, prompter)) << c.notice;
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{c.notice});
    }
    EXPECT_FALSE(book.IsModified());
}

TEST(BookCodeUse, DeleteGroupMembersKeepsTheMembersLinesUse) {
    Book book;
    BookBuilder builder(book);
    builder.Kamoku("現金", kClassAsset);
    int group = builder.KamokuGroup("経費", kClassExpense);
    for (const char* name : {"交通費", "通信費", "会議費", "雑費", "消耗品費"}) {
        builder.Kamoku(name, kClassExpense, "経費");
    }
    builder.Lines(2024, 5,
                  {{"5/1", "通信費", "", 3000, "現金", ""}, {"5/9", "雑費", "", 700, "現金", ""}});
    RecordingPrompter prompter;
    // Two messages come up in this run, so two answers are prepared; the first is the question
    // whether to start.
    prompter.AnswerYes();
    prompter.AnswerYes();
    DicPath path;
    path.Push(group);
    DeleteGroupMembers(book, path, prompter);
    ASSERT_EQ(prompter.Texts().size(), 2u);
    EXPECT_EQ(prompter.Texts()[0],
              "グループの項目の一括削除\n\nグループ(経費)内の全項目(5個)を一括削除します。"
              "但しすでに使用している項目は削除されずに残ります。\n一括削除を開始しますか？");
    const Dic& dic = book.GetDic();
    // The members stand at 1 to the upper bound. Of the five, only the two used in May are left,
    // still in their old order.
    ASSERT_EQ(dic.GetShowUpperBound(group), 2);
    EXPECT_EQ(ToUtf8(dic.GetAtStringByCode(dic.GetShowAt(group, 1))), "通信費");
    EXPECT_EQ(ToUtf8(dic.GetAtStringByCode(dic.GetShowAt(group, 2))), "雑費");
    EXPECT_TRUE(book.IsModified());
}

}  // namespace
}  // namespace ledgora
