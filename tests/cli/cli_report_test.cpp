// ledgora-cli report: the tables of the sample books against golden files, and the messages.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"
#include "store/document_file.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

using testing::TempDir;
using testing::WriteFileBytes;

using testing::CliRun;
using testing::ExpectGoldenOutput;
using testing::RunCommand;
using testing::SamplePath;

// Runs the report command inside the test process and checks its tables, its defaults and its
// refusals. Good reports on the sample books are compared with golden files or with text written
// out in the test, and leave exit code 0. Data or settings that cannot be totalled end with exit
// code 1 and a message alone; wrong options end with exit code 2 and the message followed by the
// usage. For the first kind of refusal a fixture builds a faulty book, which a test may change
// before saving it.
TEST(CliReport, SampleTablesMatchTheirGoldenFiles) {
    struct Case {
        const char* golden;
        std::vector<std::string> args;
    } cases[] = {
        {"report_detail_pl_month.txt",
         {"report", SamplePath("sole-proprietor.ldg"), "--granularity", "month", "--year", "2026",
          "--month", "3"}},
        {"report_trend_pl_month.txt",
         {"report", SamplePath("sole-proprietor.ldg"), "--type", "trend", "--granularity", "month",
          "--year", "2026", "--month", "6"}},
        {"report_trend_bs_year.txt",
         {"report", SamplePath("corporate.ldg"), "--type", "trend", "--kind", "bs", "--granularity",
          "year"}},
        {"report_ledger_cash_month.txt",
         {"report", SamplePath("sole-proprietor.ldg"), "--type", "ledger", "--item1", "11",
          "--item1-class", "1", "--granularity", "month", "--year", "2026", "--month", "3"}},
    };
    for (const Case& c : cases) {
        ExpectGoldenOutput(c.args, c.golden);
    }
}

// Without --year and --month the window's month is the last month with data.
TEST(CliReport, DefaultsToTheFiscalYearDetailOfTheLastDataMonth) {
    // With both levels at 0 the table has one row for each class and no accounts below it.
    CliRun run = RunCommand({"report", SamplePath("sole-proprietor.ldg"), "--level1", "0",
                             "--level2", "0", "--kind", "tb"});
    EXPECT_EQ(run.exitCode, 0);
    // A value may follow its option after "=", and a flag stands alone.
    EXPECT_EQ(RunCommand({"report", SamplePath("sole-proprietor.ldg"), "--level1=0", "--level2",
                          "0", "--kind=tb"})
                  .out,
              run.out);
    // The flag is followed directly by another option, which must not be taken as its value.
    EXPECT_EQ(
        RunCommand({"report", SamplePath("sole-proprietor.ldg"), "--profit", "--kind=tb"}).exitCode,
        0);
    // The period ends on 30 November, the last month with data. The figures check each other: 総資産
    // is 12264000 − 8856160 = 3407840, the debits 12264000 + 1650000 + 2784160 make 16698160, as
    // the credits do, and the balances 3407840 + 2784160 make 6192000 on both sides.
    EXPECT_EQ(run.out,
              "令和8年1月1日～令和8年11月30日\n"
              "試算表\n"
              "\n"
              "合計\t借方合計\t摘要\t貸方合計\t合計\t\t推\t元\t\n"
              "3407840\t12264000\t総資産\t8856160\t\t\t\t\t\n"
              "\t1650000\t総負債\t1650000\t0\t\t\t\t\n"
              "\t0\t総資本\t2100000\t2100000\t\t\t\t\n"
              "\t0\t総収益\t4092000\t4092000\t\t\t\t\n"
              "2784160\t2784160\t総費用\t0\t\t\t\t\t\n"
              "6192000\t16698160\t計\t16698160\t6192000\t\t\t\t\n");
}

// Holds a book with two separate faults in two months. Nothing is written until Save, so a test
// can remove one fault first and meet the other.
class CliReportMessages : public ::testing::Test {
protected:
    // A book whose March has a debit of 1000 without its credit, and an amount too large.
    CliReportMessages() {
        testing::BookBuilder builder(book_);
        builder.Kamoku("現金", kClassAsset);
        builder.Kamoku("売上", kClassRevenue);
        // 2e15 has sixteen digits, one more than the totals allow. It stands on both sides, so
        // January balances and passes the comparison of debit and credit.
        builder.Lines(2026, 1, {{"1/5", "現金", "", 2e15, "売上", ""}});
        builder.Lines(2026, 3, {{"3/5", "現金", "", 1000, "", ""}});
    }

    // Writes the book as it is at the time of the call. Changes to book_ made later do not reach
    // the file unless Save is called again, which overwrites the same path.
    std::string Save() {
        std::string path = dir_.File("book.ldg");
        WriteFileBytes(path, BookFileBytes(book_));
        return path;
    }

    Book book_;
    TempDir dir_;
};

// Both faults are present here, yet the message is about March. The comparison of debit and credit
// therefore comes before the check on the size of the totals.
TEST_F(CliReportMessages, JournalCheckStopsTheReport) {
    CliRun run = RunCommand({"report", Save()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "2026年3月の仕訳帳の借方と貸方の合計が不一致です。集計を中止します。\n\n解説：\n"
              "仕訳帳の借方と貸方の合計は一致しなければなりません。出納帳から記入する場合もこの規則"
              "は守らねばなりません。2026年3月の帳簿を表示して合計行の左端にあるボタンを押すと詳し"
              "い説明が表示されます。\n");
}

TEST_F(CliReportMessages, AggregationMessagesStopTheReport) {
    // Removes March's only line, so every month balances and the report gets past the journal
    // check. This must happen before Save below.
    book_.RemoveLineAt(2026, 3, 0);
    // The amount of 2e15 is in the book for all the cases, but only the one without options
    // reports it. The wrong levels and the ledger without data are thus found before the totals
    // are judged. They are well-formed options, so they give exit code 1 and no usage.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* err;
    } cases[] = {
        {"fifteen digits", {}, "仕訳帳の総合計が１５桁を超えました。集計を中止します。\n"},
        {"no first level",
         {"--level1", "0", "--level2", "3"},
         "Book:MesaiIsValid:1:集計対象が不正です。\n"},
        {"second level not allowed",
         {"--level1", "2", "--level2", "1"},
         "Book:MesaiIsValid:2:集計対象が不正です。\n"},
        {"ledger of a built-in item",
         {"--type", "ledger", "--item1", "3", "--item1-class", "3"},
         "元帳が存在しません。\n"},
    };
    std::string path = Save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"report", path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        CliRun run = RunCommand(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// An option in the place of FILE counts as a missing FILE. A value joined with "=" is checked like
// a separate one, so --month=13 gives the message of --month 13, while --profit=1 is refused
// because the flag takes no value. The item code 5000 is a proper number but not in the book's
// dictionary, and this too counts as an option error.
TEST(CliReport, OptionErrorsShowTheUsage) {
    std::string usage =
        "\nusage: ledgora-cli report FILE [--type detail|trend|ledger] [--kind pl|bs|tb] "
        "[--granularity month|year|all] [--year Y --month M] [--level1 N --level2 N] "
        "[--item1 CODE --item1-class K] [--item2 CODE --item2-class K] [--profit] [--net-worth] "
        "[--description-trend]\n";
    std::string file = SamplePath("corporate.ldg");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"report"}, "report: missing FILE" + usage},
        {{"report", "--kind", "pl"}, "report: missing FILE" + usage},
        {{"report", file, "--kind", "cf"}, "report: --kind must be pl, bs or tb" + usage},
        {{"report", file, "--type", "list"},
         "report: --type must be detail, trend or ledger" + usage},
        {{"report", file, "--granularity", "week"},
         "report: --granularity must be month, year or all" + usage},
        {{"report", file, "--month", "13"}, "report: --month must be 1..12" + usage},
        {{"report", file, "--level1", "x"}, "report: --level1 must be a number" + usage},
        {{"report", file, "--item1-class", "7"}, "report: --item1-class must be 0..6" + usage},
        {{"report", file, "--year"}, "report: --year needs a value" + usage},
        {{"report", file, "--profits"}, "report: unexpected --profits" + usage},
        {{"report", file, "--month=13"}, "report: --month must be 1..12" + usage},
        {{"report", file, "--profit=1"}, "report: unexpected --profit" + usage},
        {{"report", file, "--kind", "pl", "extra"}, "report: unexpected extra" + usage},
        {{"report", file, "--item2", "5000"},
         "report: --item1 and --item2 must be codes of the dictionary" + usage},
    };
    for (const Case& c : cases) {
        // The cases have no names, so the expected message identifies the one that fails.
        SCOPED_TRACE(c.err);
        CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
}  // namespace ledgora
