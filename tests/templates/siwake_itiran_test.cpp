// The template list window: where it opens, its rows in both book forms, the kept place and
// the loop that reopens it.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "templates/siwake_list_rows.h"
#include "templates_fixture.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Opens the template list from the entry window with scripted answers and checks the rows it is
// given, the messages shown and what the chosen template writes into the line. Answers are queued
// before the cell is clicked, since the click runs the whole loop: it opens the list, takes an
// answer and opens it again until a template is chosen or the list is ended. The place of the
// list, that is its view, top row and selected row, is read from the book's settings and written
// back to them. Row texts are converted to UTF-8 so that they compare with the literals here.
Texts RowTexts(const SiwakeListRow& row) {
    Texts texts;
    for (const std::string& text : row.texts) {
        texts.push_back(ToUtf8(text));
    }
    return texts;
}

TEST(SiwakeItiran, OpensOnlyFromTheDateOrLeftAccountColumnAndWithTemplates) {
    TemplatesFixture empty;
    empty.Open(false);
    // The date column is an allowed one, so the empty dictionary is the only reason to refuse
    // here. The second fixture is the reverse: it has a template, but its cursor is in column 3.
    empty.Cursor(0, 0);
    empty.ClickCell(kKinyuSiwakeList);
    TemplatesFixture f;
    f.AddSiwake({"給料", "給料", "", 0, "現金", ""});
    f.Open(false);
    f.Cursor(0, 3);
    f.ClickCell(kKinyuSiwakeList);
    EXPECT_EQ(empty.Shown(), Texts{"仕訳辞書が空です。"});
    EXPECT_EQ(f.Shown(), Texts{"仕訳一覧はこの欄ではできません。\n\n解説：\n日付欄か左側の科目欄へ"
                               "カーソルを移動してやりなおしてください。"});
    // In both cases the message comes instead of the window, not after it.
    EXPECT_TRUE(empty.dialogs.listRequests.empty());
    EXPECT_TRUE(f.dialogs.listRequests.empty());
}

TEST(SiwakeItiran, RowsFollowTheBookFormInWholeBlocksOfFive) {
    TemplatesFixture f;
    f.AddSiwake({"給料", "給料", "本社", 200000, "現金", "", kKinyuNone, "K", "毎月"});
    f.AddSiwake({"売上ｱ", "現金", "", 0, "売上", "支店", kKinyuCredit});
    f.AddSiwake({"【経費】", "", "", 0, "", "", kKinyuNone, "", "見出し"});
    f.AddSiwake({"とても長い仕訳の名前です", "給料", "", 5, "普通預金", "本社", kKinyuBoth});
    f.GetDic().FindSyukeiCodes();
    // Names are filled to a width of 16 half-width columns. 売上ｱ takes 5, so one half-width space
    // makes it even before five full-width ones; the name of 24 columns is not cut. An item to be
    // entered by the user shows 記入 in place of its stored description, as with 支店 here.
    const Texts journal[] = {
        {"給料　　　　　　", "給料", "本社", "200000", "現金", "", "K", "毎月"},
        {"売上ｱ 　　　　　", "現金", "", "0", "売上", "記入", "", ""},
        {"【経費】　　　　", "", "", "0", "", "", "", "■見出し"},
        {"とても長い仕訳の名前です", "給料", "記入", "5", "普通預金", "記入", "", ""},
    };
    // The cash book puts the money account on the right and shows the direction as a sign: 現金 on
    // the debit side swaps the two sides and gives +, 現金 or 普通預金 on the credit side keeps them and
    // gives −. A zero amount has its sign too.
    const Texts suitotyo[] = {
        {"給料　　　　　　", "給料", "本社", "-200000", "現金", "", "K", "毎月"},
        {"売上ｱ 　　　　　", "売上", "記入", "+0", "現金", "", "", ""},
        {"【経費】　　　　", "", "", "-0", "", "", "", "■見出し"},
        {"とても長い仕訳の名前です", "給料", "記入", "-5", "普通預金", "記入", "", ""},
    };
    for (bool cashBook : {false, true}) {
        std::vector<SiwakeListRow> rows = SiwakeListRows(f.GetBook(), cashBook);
        // Four templates are filled up to one block of five.
        ASSERT_EQ(rows.size(), 5u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(RowTexts(rows[i]), cashBook ? suitotyo[i] : journal[i]) << cashBook << i;
            EXPECT_EQ(rows[i].heading, i == 2);
        }
        // The filler row has all eight texts, each of them empty.
        EXPECT_EQ(RowTexts(rows[4]), Texts(8, ""));
    }
}

TEST(SiwakeItiran, HeadingsFollowTheBookForm) {
    TemplatesFixture f;
    f.AddSiwake({"給料", "給料", "", 0, "現金", ""});
    for (bool cashBook : {false, true}) {
        f.Open(cashBook);
        f.Cursor(0, 1);
        f.dialogs.AnswerSiwakeList({});
        f.ClickCell(kKinyuSiwakeList);
        // Taken anew in each pass, because the next click adds a request and may move the earlier
        // ones in memory.
        const SiwakeListRequest& request = f.dialogs.listRequests.back();
        Texts headings{ToUtf8(request.nameHeading),    ToUtf8(request.amountHeading),
                       ToUtf8(request.setumeiHeading), ToUtf8(request.rensoHeading),
                       ToUtf8(request.kinyuLabel),     ToUtf8(request.endLabel),
                       ToUtf8(request.switchLabel)};
        EXPECT_EQ(headings,
                  (Texts{"仕訳名", "金額", "説明", "連想コード", "記入", "終了", "表示切替"}));
        Texts items;
        for (const std::string& heading : request.itemHeadings) {
            items.push_back(ToUtf8(heading));
        }
        // Only these four headings depend on the book form: debit and credit for the journal, item
        // and money side for the cash book.
        EXPECT_EQ(items, cashBook ? (Texts{"科目", "摘要", "収支科目", "収支摘要"})
                                  : (Texts{"借方科目", "借方摘要", "貸方科目", "貸方摘要"}));
    }
}

TEST(SiwakeItiran, AFillerRowOpensTheListAgainAndThePlaceIsKept) {
    TemplatesFixture f;
    for (int i = 1; i <= 7; ++i) {
        // The amount is 100 times the template's number, so it shows which one was entered.
        f.AddSiwake({"t" + std::to_string(i), "給料", "", 100.0 * i, "現金", ""});
    }
    // The place left by an earlier use; the first opening below must start from exactly these
    // three values.
    SetSetting(f.GetDic(), Setting::SiwakeListView, 1);
    SetSetting(f.GetDic(), Setting::SiwakeScroll, 5);
    SetSetting(f.GetDic(), Setting::SiwakeListRow, 6);
    f.OpenOnTemplates();
    // Three answers for three openings. Seven templates fill rows 0 to 6, so row 7 is a filler,
    // and -1 is no selection; each of the two brings the message and the list again. Row 6 is the
    // template t7 and ends the loop.
    f.dialogs.AnswerSiwakeList({SiwakeListButton::Kinyu, 7, kSiwakeListViewSiwake, 5});
    f.dialogs.AnswerSiwakeList({SiwakeListButton::Kinyu, -1, kSiwakeListViewSiwake, 5});
    f.dialogs.AnswerSiwakeList({SiwakeListButton::Kinyu, 6, kSiwakeListViewSetumei, 5});
    f.ClickCell(kKinyuSiwakeList);
    const std::string choose =
        "記入する仕訳を選択してください。\n\n解説：\n仕訳名を選択して記入ボタンを押すか記入する"
        "仕訳名をダブルクリックしてください。";
    EXPECT_EQ(f.Shown(), (Texts{choose, choose}));
    ASSERT_EQ(f.dialogs.listOpened.size(), 3u);
    // Seven templates take two blocks of five, so rows 7 to 9 are fillers.
    EXPECT_EQ(f.dialogs.listRequests[0].rows.size(), 10u);
    const SiwakeListPlace& first = f.dialogs.listOpened[0];
    EXPECT_EQ((std::vector<int>{first.viewMode, first.topRow, first.selectedRow}),
              (std::vector<int>{1, 5, 6}));
    const SiwakeListPlace& second = f.dialogs.listOpened[1];
    // The list reopens on the row of the refused answer, not on the stored row 6.
    EXPECT_EQ(second.selectedRow, 7);
    // Row 6 counts from 0, so t7 with 7 × 100 = 700 is entered.
    EXPECT_EQ(f.LineText(0), (Texts{"給料", "", "700", "現金", ""}));
    // The view went from 1 to 0 with the last answer, which shows that the place is written back
    // and not merely left alone.
    EXPECT_EQ((std::vector<std::uint32_t>{BookSettings(f.GetDic()).Get(Setting::SiwakeListView),
                                          BookSettings(f.GetDic()).Get(Setting::SiwakeScroll),
                                          BookSettings(f.GetDic()).Get(Setting::SiwakeListRow)}),
              (std::vector<std::uint32_t>{0, 5, 6}));
    // The panel follows the window's first row.
    EXPECT_EQ(f.State().dicScrollRow, 1);
}

TEST(SiwakeItiran, EndEntersNothingButKeepsThePlace) {
    TemplatesFixture f;
    f.AddSiwake({"給料", "給料", "", 100, "現金", ""});
    f.Open(false);
    f.Cursor(0, 0);
    // Row 0 holds a valid template, so the line stays empty because of the End button and not for
    // lack of a selection.
    f.dialogs.AnswerSiwakeList({SiwakeListButton::End, 0, kSiwakeListViewSiwake, 0});
    f.ClickCell(kKinyuSiwakeList);
    EXPECT_EQ(f.LineText(0), (Texts{"", "", "0", "", ""}));
    EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::SiwakeListView), 1u);
    EXPECT_TRUE(f.Shown().empty());
    // The queued answer was used, so the window did open; without this check, a click that did
    // nothing could pass as an End.
    EXPECT_TRUE(f.dialogs.AllAnswered());
}

}  // namespace
}  // namespace ledgora::testing
