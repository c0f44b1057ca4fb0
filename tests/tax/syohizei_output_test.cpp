// The report's rows in the print table and the CSV text, an exempt document, and the two
// tax dialogs over the document's settings.
#include <gtest/gtest.h>

#include <optional>

#include "dic/book_settings.h"
#include "platform/dialogs.h"
#include "print/my_print_array.h"
#include "store/book.h"
#include "support/book_builder.h"
#include "tax/syohizei_csv.h"
#include "tax/syohizei_dialogs.h"
#include "tax/syohizei_print.h"
#include "tax/syohizei_step.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Builds the tax report from a small book, renders it as print rows and as CSV text, and drives
// the two dialog functions through scripted answers. The fixture's one sale and one purchase are
// shared by the tests; a test that needs other figures posts more lines to the same book and
// builds its report again. The dialog tests follow one path: queue an answer, ask, then look at
// the return value, at what the dialog was opened with, and at what reached the dictionary. The
// last test works on periods alone, stepping between fiscal years until the books end.
constexpr SyukeiPeriod kYear2025{{2025, 1}, {2025, 12}};

// Answers the tax dialogs from what the test gives; records what they showed.
class TaxDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
    // The choice goes both ways: on entry it holds the row the dialog opens on, and it is
    // overwritten only when the answer is accepted. Returning false stands for Cancel and leaves
    // it as it came.
    bool ChooseZeiKubun(const ZeiKubunDialogRequest& request, int& choice) override {
        zeiKubunShown = request;
        // Copied before the answer overwrites choice, so a test sees the row that was preselected
        // and not the one picked.
        opened = choice;
        if (!answer) {
            return false;
        }
        choice = *answer;
        return true;
    }
    bool EditSyohizeiSettings(const SyohizeiSettingsDialogRequest&,
                              SyohizeiSettingsDialogValues& values) override {
        // Taken before the Cancel check, so a cancelled dialog still shows which values it was
        // opened with.
        settingsOpened = values;
        if (!settings) {
            return false;
        }
        values = *settings;
        return true;
    }

    // An empty optional means Cancel. A given answer stays in place for later calls until the test
    // replaces or resets it.
    std::optional<int> answer;
    std::optional<SyohizeiSettingsDialogValues> settings;
    ZeiKubunDialogRequest zeiKubunShown;
    // Starts at -1 because 0 is a real row, the default; a dialog that was never opened cannot
    // pass for one opened on the default.
    int opened = -1;
    SyohizeiSettingsDialogValues settingsOpened;
};

class SyohizeiOutputTest : public ::testing::Test {
protected:
    SyohizeiOutputTest() : builder(book) {
        builder.Kamoku("現金", kClassAsset);
        builder.Kamoku("売上", kClassRevenue);
        builder.Kamoku("仕入", kClassExpense);
        builder.Tekiyo("食品");
        // 課税売上10% 330,000 → 300,000 → 23,400; 課税仕入10% 110,000 × 7.8/110 = 7,800;
        // 15,600 → 15,600; 地方 4,400; 20,000.
        builder.Lines(
            2025, 4,
            {{"4/1", "現金", "", 330000, "売上", ""}, {"4/2", "仕入", "", 110000, "現金", ""}});
        book.SetSyukeiSequence();
    }

    // Must stay above builder: members are constructed in the order of declaration, and builder is
    // constructed from the book.
    Book book;
    BookBuilder builder;
};

TEST_F(SyohizeiOutputTest, PrintTableHoldsEveryRowWithItsKindAndDeltaForNegatives) {
    // Empty settings mean the general method, as the 原則課税 note below confirms.
    SyohizeiReport report = BuildSyohizeiReport(book, kYear2025, {});
    CMyPrintArray array;
    FillSyohizeiPrint(report, array);
    EXPECT_EQ(array.PrintTitle, "消費税集計表"_j);
    EXPECT_EQ(array.PrintTitleSuffix, report.periodText);
    EXPECT_EQ(array.PrintNote, "原則課税"_j);
    ASSERT_EQ(array.GetUpperBound() + 1, static_cast<int>(report.rows.size()));
    // Captures the array by reference, so the same lambda reads the new rows after the second
    // fill. It joins the three cells as kind, label and amount; a row without an amount ends in a
    // bare bar, and a printed amount carries a trailing space.
    auto row = [&array](int index) {
        return array.GetAtCell(index, 0) + "|" + array.GetAtCell(index, 1) + "|" +
               array.GetAtCell(index, 2);
    };
    EXPECT_EQ(row(0), "5| 税区分別の集計（税込）|"_j);
    EXPECT_EQ(row(1), "1| 対象外|"_j);
    EXPECT_EQ(row(2), "1| 課税売上10%|330,000 "_j);
    // An item stands under its category, indented by two spaces and with the same row kind.
    EXPECT_EQ(row(3), "1|   売上|330,000 "_j);
    EXPECT_EQ(row(array.GetUpperBound()), "4| 納付税額合計|20,000 "_j);

    // A refund prints with Δ.
    builder.Lines(2025, 5, {{"5/1", "仕入", "", 1100000, "現金", ""}});
    // Purchases are now 110,000 + 1,100,000 = 1,210,000, and 1,210,000 × 7.8/110 = 85,800; 23,400
    // − 85,800 = −62,400, which turns the row into a refund.
    FillSyohizeiPrint(BuildSyohizeiReport(book, kYear2025, {}), array);
    EXPECT_EQ(row(array.GetUpperBound() - 2), "1| 還付税額|Δ62,400 "_j);
}

TEST_F(SyohizeiOutputTest, CsvHoldsTheHeadingsAndOneLinePerRow) {
    // This is the category a revenue account has by default, so storing it leaves the figures as
    // they were.
    SetZeiKubun(book.GetDic(), builder.KamokuCode("売上"), ZeiKubun::KazeiUriage10);
    SyohizeiReport report = BuildSyohizeiReport(book, kYear2025, {});
    std::string csv = SyohizeiCsvText(report);
    // Labels are quoted and amounts are bare digits without the thousands separators of the print
    // table. A row without an amount is its label alone, with no trailing comma.
    EXPECT_TRUE(csv.starts_with("\"消費税集計表\"\n\""_j + report.periodText +
                                "\"\n\"原則課税\"\n\"税区分別の集計（税込）\"\n\"対象外\"\n"
                                "\"課税売上10%\",330000\n\"  売上\",330000\n"_j));
    EXPECT_TRUE(csv.ends_with("\"地方消費税額\",4400\n\"納付税額合計\",20000\n"_j));
    // The name ends in the year and month in which the period closes, 2025-12.
    EXPECT_EQ(SyohizeiCsvName(report), "消費税集計表202512"_j);
}

TEST_F(SyohizeiOutputTest, AnExemptDocumentComputesNothingAndSaysSo) {
    SyohizeiReport report = BuildSyohizeiReport(book, kYear2025, {KazeiHosiki::Gensoku, 1, true});
    EXPECT_EQ(report.hosikiText, "免税事業者"_j);
    // Calling back() on an empty vector is undefined, so the test has to stop here if no rows
    // came.
    ASSERT_FALSE(report.rows.empty());
    EXPECT_EQ(report.rows.back().kind, SyohizeiRowKind::Note);
    EXPECT_EQ(report.rows.back().label, "免税事業者のため消費税額は計算しません。"_j);
    // The exemption wins over the method given beside it: not one computation row may appear.
    for (const SyohizeiRow& row : report.rows) {
        EXPECT_NE(row.kind, SyohizeiRowKind::Keisan);
    }
}

TEST_F(SyohizeiOutputTest, ZeiKubunDialogOffersTheDefaultAndStoresTheChoice) {
    Dic& dic = book.GetDic();
    int uriage = builder.KamokuCode("売上");
    TaxDialogs dialogs;
    // Row 0 is the default and the eight categories follow from row 1, so 3 is the third category.
    dialogs.answer = 3;  // 課税売上8%（軽減）
    EXPECT_TRUE(AskZeiKubun(dic, uriage, dialogs));
    // The account has no category of its own yet, so the dialog opens on the default row.
    EXPECT_EQ(dialogs.opened, 0);
    EXPECT_EQ(dialogs.zeiKubunShown.prompt, "(売上)の税区分を選択してください。"_j);
    ASSERT_EQ(dialogs.zeiKubunShown.choices.size(), 9u);
    EXPECT_EQ(dialogs.zeiKubunShown.choices[0], "既定（課税売上10%）"_j);
    EXPECT_EQ(dialogs.zeiKubunShown.choices[8], "非課税仕入"_j);
    EXPECT_EQ(ZeiKubunTable(dic).Own(uriage), ZeiKubun::KazeiUriage8);

    // Reopened on the own category; the same answer or Cancel changes nothing.
    EXPECT_FALSE(AskZeiKubun(dic, uriage, dialogs));
    EXPECT_EQ(dialogs.opened, 3);
    dialogs.answer.reset();
    EXPECT_FALSE(AskZeiKubun(dic, uriage, dialogs));
    dialogs.answer = 0;  // back to the default
    EXPECT_TRUE(AskZeiKubun(dic, uriage, dialogs));
    EXPECT_TRUE(ZeiKubunTable(dic).IsDefault(uriage));

    // The answer is still 0 and the description has no category of its own, so only the request
    // matters here. Its default row names no category, because a description without one leaves
    // the decision to the account.
    AskZeiKubun(dic, builder.TekiyoCode("食品"), dialogs);
    EXPECT_EQ(dialogs.zeiKubunShown.choices[0], "既定（科目の税区分）"_j);
}

TEST_F(SyohizeiOutputTest, SettingsDialogStoresOnlyAChange) {
    Dic& dic = book.GetDic();
    std::size_t texts = dic.TextSettings().size();
    TaxDialogs dialogs;
    // These are the dialog's own values, counted from 0, and they equal the defaults; accepting
    // them unchanged must not add a text setting.
    dialogs.settings = SyohizeiSettingsDialogValues{0, 0, false};
    EXPECT_FALSE(AskSyohizeiSettings(dic, dialogs));
    EXPECT_EQ(dic.TextSettings().size(), texts);  // nothing written for the defaults

    // Dialog indexes differ from the stored numbers: method 1 is the simplified one, and business
    // type index 4 is stored as type 5.
    dialogs.settings = SyohizeiSettingsDialogValues{1, 4, false};
    EXPECT_TRUE(AskSyohizeiSettings(dic, dialogs));
    EXPECT_EQ(BookSettings(dic).Text(TextSetting::SyohizeiSettings),
              "method:simplified,type:5,exempt:0");
    EXPECT_EQ(ReadSyohizeiSettings(dic), (SyohizeiSettings{KazeiHosiki::Kani, 5, false}));
    dialogs.settings.reset();
    EXPECT_FALSE(AskSyohizeiSettings(dic, dialogs));
    // The stored type 5 comes back as index 4, so the conversion is checked in both directions.
    EXPECT_EQ(dialogs.settingsOpened.method, 1);
    EXPECT_EQ(dialogs.settingsOpened.businessType, 4);
}

TEST_F(SyohizeiOutputTest, StepsGoFromFiscalYearToFiscalYearWithinTheBooks) {
    // Settlement in March makes each fiscal year run from April to March, so a calendar year of
    // books touches two of them.
    SetSetting(book.GetDic(), Setting::SettlementMonth, 3);
    builder.Lines(2026, 2, {{"2/1", "現金", "", 1100, "売上", ""}});
    // Books of 2025 and 2026 hold months of the fiscal years ending 2025-03 … 2027-03.
    SyukeiPeriod period = SyohizeiPeriod(book.GetDic(), 2025, 4);
    EXPECT_EQ(period, (SyukeiPeriod{{2025, 4}, {2026, 3}}));
    // January to March 2025 lie in this year, so it can be reached although no line was posted in
    // it.
    EXPECT_EQ(StepSyohizeiPeriod(book, period, -1), (SyukeiPeriod{{2024, 4}, {2025, 3}}));
    EXPECT_EQ(StepSyohizeiPeriod(book, period, 1), (SyukeiPeriod{{2026, 4}, {2027, 3}}));
    // The next year would start in 2027-04, past the last book of 2026, so there is nothing to
    // step to.
    EXPECT_EQ(StepSyohizeiPeriod(book, {{2026, 4}, {2027, 3}}, 1), std::nullopt);
    EXPECT_EQ(StepSyohizeiPeriod(book, {{2024, 4}, {2025, 3}}, -1), std::nullopt);
    // A book without any years gives no neighbour, even for a valid period.
    EXPECT_EQ(StepSyohizeiPeriod(Book(), period, 1), std::nullopt);
}

}  // namespace
}  // namespace ledgora
