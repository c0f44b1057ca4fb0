// The report builders: periods, rows and totals of the year books and non-taxable lists, the
// template lists and the dictionaries, and the refusal outside the book screens.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "dic/siwake_text.h"
#include "output/report_builder.h"
#include "store/book.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::RecordingPrompter;

using Row = std::vector<std::string>;

// Every row of the table as UTF-8: row kind and the seven cells.
std::vector<Row> RowsOf(const CMyPrintArray& array) {
    std::vector<Row> rows;
    // An empty table has the upper bound -1, so it gives no rows.
    for (int row = 0; row <= array.GetUpperBound(); ++row) {
        Row cells;
        for (int index = 0; index <= 7; ++index) {
            cells.push_back(ToUtf8(array.GetAtCell(row, index)));
        }
        rows.push_back(cells);
    }
    return rows;
}

// Each test gets a fresh book with the same accounts and descriptions. b is constructed from book,
// so book has to stay declared before it.
class ReportBuilderTest : public ::testing::Test {
protected:
    // The order matters to the dictionary test, which expects 現金 at row 0 and its own group after
    // these five accounts. The half-width asterisk of half* is there to be told apart from the
    // full-width ones.
    ReportBuilderTest() : b(book) {
        b.Kamoku("現金", kClassAsset);
        b.Kamoku("売上", kClassRevenue);
        b.Kamoku("受取利息", kClassRevenue);
        b.Kamoku("消耗品費", kClassExpense);
        b.Kamoku("地代家賃", kClassExpense);
        b.Tekiyo("文具");
        b.Tekiyo("利息＊");
        b.Tekiyo("家賃＊");
        b.Tekiyo("half*");
    }

    // A refusal fails the test here but does not stop it: the caller still gets the array and goes
    // on comparing.
    CMyPrintArray Build(ReportKind kind, ReportScreen screen) {
        CMyPrintArray array;
        EXPECT_TRUE(BuildReport(kind, book, screen, array, prompter));
        return array;
    }

    Book book;
    BookBuilder b;
    RecordingPrompter prompter;
};

TEST_F(ReportBuilderTest, PeriodTextFollowsSettlementMonthAndDay) {
    struct Case {
        int settlementDay;
        int settlementMonth;
        int year;
        int month;
        std::string suffix;
        int era = 0;
    };
    // The period is the twelve months up to the settlement month that contain the given month.
    // With settlement in March, May 2004 falls in April 2004 to March 2005, but February 2004 in
    // the year begun in April 2003. Day 31 stands for the month's last day, so a February
    // settlement ends on the 29th in 2004; day 20 leaves the days out of the text.
    const Case cases[] = {
        {31, 12, 2026, 5, "(自2026年1月1日    至2026年12月31日)"},
        {31, 3, 2004, 5, "(自2004年4月1日    至2005年3月31日)"},
        {31, 3, 2004, 2, "(自2003年4月1日    至2004年3月31日)"},
        {31, 1, 2004, 1, "(自2003年2月1日    至2004年1月31日)"},
        {31, 2, 2004, 1, "(自2003年3月1日    至2004年2月29日)"},
        {20, 3, 2004, 5, "(自2004年4月    至2005年3月)"},
        {20, 3, 2004, 5, "(自平成16年4月    至平成17年3月)", 1},
    };
    for (const Case& c : cases) {
        // The cases share one book, so each sets all three settings anew; otherwise it would run
        // with those of the case before.
        SetSetting(book.GetDic(), Setting::SettlementDay,
                   static_cast<std::uint32_t>(c.settlementDay));
        SetSetting(book.GetDic(), Setting::SettlementMonth,
                   static_cast<std::uint32_t>(c.settlementMonth));
        SetSetting(book.GetDic(), Setting::EraDisplay, static_cast<std::uint32_t>(c.era));
        CMyPrintArray array = Build(ReportKind::YearBook, {kScreenKinyu, c.year, c.month, false});
        EXPECT_EQ(ToUtf8(array.PrintTitle), "仕訳帳");
        EXPECT_EQ(ToUtf8(array.PrintTitleSuffix), c.suffix);
    }
}

TEST_F(ReportBuilderTest, JournalListsTheFiscalYearInCalendarOrder) {
    SetSetting(book.GetDic(), Setting::SettlementMonth, 3);
    // With settlement in March, June 2004 belongs to April 2004 to March 2005. The lines of 3/31
    // and 4/1 lie just outside at either end, and the January line must come after the April ones
    // though its month number is lower.
    b.Lines(2004, 3, {{"3/31", "消耗品費", "文具", 100, "現金", ""}})
        .Lines(2004, 4, {{"4/2", "現金", "", 5000, "売上", ""}, {}, {"4/9", "", "", 70, "", ""}})
        .Lines(2005, 1, {{"1/5", "地代家賃", "", 1234567, "現金", ""}})
        .Lines(2005, 4, {{"4/1", "消耗品費", "", 9, "現金", ""}});
    CMyPrintArray array = Build(ReportKind::YearBook, {kScreenDicEdit, 2004, 6, false});
    // The empty line gives no row. The line of 4/9 has an amount but no account: it is listed, yet
    // both totals leave its 70 out, 5000 + 1234567 = 1239567.
    EXPECT_EQ(RowsOf(array), (std::vector<Row>{
                                 {"1", "4/2", "現金", "", "5000", "売上", "", ""},
                                 {"1", "4/9", "", "", "70", "", "", ""},
                                 {"1", "1/5", "地代家賃", "", "1234567", "現金", "", ""},
                                 {"4", "計", "借方合計", "1239567", "", "1239567", "貸方合計", ""},
                             }));
    EXPECT_EQ(array.GetAtWidth(0), 103);
    EXPECT_EQ(array.GetAtNormalType(1), 2);
    EXPECT_EQ(array.GetAtTotalType(3), 1);
}

TEST_F(ReportBuilderTest, CashBookPutsEachAmountUnderIncomeOrExpense) {
    b.Lines(2026, 5,
            {{"5/1", "消耗品費", "文具", 300, "現金", ""},
             {"5/2", "現金", "", 5000, "売上", ""},
             {"5/3", "売上", "", 200, "現金", ""}});
    CMyPrintArray array = Build(ReportKind::YearBook, {kScreenKinyu, 2026, 5, true});
    EXPECT_EQ(ToUtf8(array.PrintTitle), "出納帳");
    // The account other than 現金 moves to the front, whichever side it was on. The 200 debited to
    // 売上 shows under expense in its row, but the total takes it off the income: 5000 - 200 = 4800,
    // and expenses stay at 300.
    EXPECT_EQ(RowsOf(array), (std::vector<Row>{
                                 {"1", "5/1", "消耗品費", "文具", "0", "300", "現金", ""},
                                 {"1", "5/2", "売上", "", "5000", "0", "現金", ""},
                                 {"1", "5/3", "売上", "", "0", "200", "現金", ""},
                                 {"4", "計", "", "収益合計", "4800", "300", "費用合計", ""},
                             }));
}

TEST_F(ReportBuilderTest, NonTaxableListsTakeFullWidthAsteriskDescriptions) {
    // The half* line must stay out of both lists. The line of 6/4 has a marked revenue account on
    // both sides, so it gives two rows, one for the debit and one for the credit.
    b.Lines(2026, 6,
            {{"6/1", "現金", "", 800, "受取利息", "利息＊"},
             {"6/2", "地代家賃", "家賃＊", 50000, "現金", ""},
             {"6/3", "現金", "", 10, "売上", "half*"},
             {"6/4", "受取利息", "利息＊", 300, "受取利息", "利息＊"}});
    struct Case {
        ReportKind kind;
        std::string title;
        std::string note;
        std::vector<Row> rows;
    };
    // Cell 6 is a running balance. For revenue, credits add and debits take off: 800, then 800 -
    // 300 = 500, then 500 + 300 = 800. For expenses the debit adds, so 50000 gives 50000.
    const Case cases[] = {
        {ReportKind::HikazeiUriage,
         "非課税売上",
         "この表は収益のうち、摘要の後に全角の＊が付いているものを抜き出したものです。",
         {{"1", "6/1", "受取利息", "利息＊", "0", "800", "800", ""},
          {"1", "6/4", "受取利息", "利息＊", "300", "0", "500", ""},
          {"1", "6/4", "受取利息", "利息＊", "0", "300", "800", ""},
          {"4", "計", "", "", "300", "1100", "800", ""}}},
        {ReportKind::HikazeiSiire,
         "非課税仕入等",
         "この表は費用のうち、摘要の後に全角の＊が付いているものを抜き出したものです。",
         {{"1", "6/2", "地代家賃", "家賃＊", "50000", "0", "50000", ""},
          {"4", "計", "", "", "50000", "0", "50000", ""}}},
    };
    for (const Case& c : cases) {
        CMyPrintArray array = Build(c.kind, {kScreenKinyu, 2026, 6, false});
        EXPECT_EQ(ToUtf8(array.PrintTitle), c.title);
        EXPECT_EQ(ToUtf8(array.PrintNote), c.note);
        EXPECT_EQ(RowsOf(array), c.rows) << c.title;
    }
}

TEST_F(ReportBuilderTest, YearReportsAreRefusedOutsideTheBookScreens) {
    for (ReportKind kind :
         {ReportKind::YearBook, ReportKind::HikazeiUriage, ReportKind::HikazeiSiire}) {
        CMyPrintArray array;
        // A row is put in first, so that the bound of -1 below shows that a refusal empties the
        // table.
        array.Add("1", {"old"});
        RecordingPrompter refused;
        EXPECT_FALSE(BuildReport(kind, book, {kScreenSyukei, 2026, 1, false}, array, refused));
        EXPECT_EQ(array.GetUpperBound(), -1);
        EXPECT_EQ(refused.Texts(), std::vector<std::string>{"この画面ではできません。"});
    }
    // These kinds stay available on the very screen that refused the year reports.
    for (ReportKind kind : {ReportKind::KamokuDic, ReportKind::SiwakeList}) {
        EXPECT_TRUE(IsReportAvailable(kind, kScreenSyukei));
    }
}

TEST_F(ReportBuilderTest, DictionariesListGroupsOneLevelDeepWithoutTemplates) {
    b.KamokuGroup("預金", kClassAsset);
    int futu = b.Kamoku("普通預金", kClassAsset, "預金");
    book.GetDic().SetAtRensoStrByCode(futu, "FT");
    book.GetDic().SetAtCObByCode(futu,
                                 ShowList{0, static_cast<std::uint16_t>(b.TekiyoCode("文具"))});
    // A template is kept as an account under this group, its name being the text that
    // MakeSiwakeText packs from the fields.
    b.KamokuGroup("【仕訳辞書】", kClassAsset);
    b.Kamoku(ToUtf8(MakeSiwakeText({0, 0, 0, 0, 0, "t"_j, "", 0, ""})), kClassAsset,
             "【仕訳辞書】");
    book.GetDic().FindSyukeiCodes();
    std::vector<Row> kamoku = RowsOf(Build(ReportKind::KamokuDic, {kScreenSyukei, 2026, 1, false}));
    // The five accounts of the fixture, 預金 and 普通預金 make seven; the template group and its
    // template are left out.
    ASSERT_EQ(kamoku.size(), 7u);
    EXPECT_EQ(kamoku[0][1], "  現金");
    EXPECT_EQ(kamoku[0][3], "資産");
    EXPECT_EQ(kamoku[5], (Row{"1", "  預金", "", "資産", "", "", "", ""}));
    EXPECT_EQ(kamoku[6], (Row{"1", "        普通預金", "FT", "資産", "  文具", "", "", ""}));

    CMyPrintArray tekiyo = Build(ReportKind::TekiyoDic, {0, 2026, 1, false});
    EXPECT_EQ(ToUtf8(tekiyo.PrintTitle), "摘 要 辞 書");
    EXPECT_EQ(ToUtf8(tekiyo.GetAtTitle(1)), "摘 要");
    EXPECT_EQ(tekiyo.GetAtTitle(3), "");
    EXPECT_EQ(tekiyo.GetAtWidth(4), 25);
    // Descriptions have no class and no linked description, so cells 3 and 4 must both be empty;
    // joining them tests both at once.
    for (const Row& row : RowsOf(tekiyo)) {
        EXPECT_EQ(row[3] + row[4], "") << row[1];
    }
    EXPECT_EQ(RowsOf(tekiyo)[1][1], "  文具");
}

TEST_F(ReportBuilderTest, TemplateListsGiveOneRowPerTemplateInBothForms) {
    // Template fields refer to accounts and descriptions by code, not by name.
    int genkin = b.KamokuCode("現金");
    int uriage = b.KamokuCode("売上");
    int bungu = b.TekiyoCode("文具");
    b.KamokuGroup("【仕訳辞書】", kClassAsset);
    auto add = [&](SiwakeFields fields) {
        b.Kamoku(ToUtf8(MakeSiwakeText(fields)), kClassAsset, "【仕訳辞書】");
    };
    using S = std::int16_t;
    // With codes and amount all 0, both lists print the name alone; the amount comes out blank,
    // not as 0.
    add({0, 0, 0, 0, 0, "【売上】"_j, "", 0, ""});
    add({S(genkin), 0, 1500, S(uriage), S(bungu), "店売"_j, "UR"_j, kKinyuCredit, "店の売上"_j});
    book.GetDic().FindSyukeiCodes();
    EXPECT_EQ(RowsOf(Build(ReportKind::SiwakeSetumei, {0, 2026, 1, false})),
              (std::vector<Row>{{"1", "【売上】", "", "", "", "", "", ""},
                                {"1", "店売", "UR", "店の売上", "", "", "", ""}}));
    CMyPrintArray list = Build(ReportKind::SiwakeList, {0, 2026, 1, false});
    EXPECT_EQ(ToUtf8(list.PrintTitle), "仕訳一覧（仕訳）");
    // 文具 was given to the template but does not appear: with kKinyuCredit the cell after 売上 reads
    // 記入.
    EXPECT_EQ(RowsOf(list),
              (std::vector<Row>{{"1", "【売上】", "", "", "", "", "", ""},
                                {"1", "店売", "現金", "", "1500", "売上", "記入", ""}}));
}

}  // namespace
}  // namespace ledgora
