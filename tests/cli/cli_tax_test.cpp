// ledgora-cli tax on the sample books against golden files, the options that override the
// document's tax settings, usage errors, and check's notes on ignored tax settings.
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "store/document_file.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

using testing::CliRun;
using testing::ExpectGoldenOutput;
using testing::RunCommand;
using testing::SamplePath;

// The figures of the golden files, from the samples' lines of 2026 (months m = 1..11), whose
// generator gives the items their categories.
//
// Sole proprietor, 2割特例 stored: 売上 (8 %) Σ 300,000 + 12,000m = 4,092,000; 仕入 (8 %)
// Σ 120,000 + 5,000m = 1,650,000; at 10 % by their class 水道光熱費 Σ 8,500 + 100m = 100,100,
// 旅費交通費 3 × 24,000 = 72,000, 通信費 11 × 6,200 = 68,200, 消耗品費 Σ 1,200 + 10m = 13,860,
// 地代家賃 11 × 80,000 = 880,000, together 1,134,160.
//   課税標準額 8%: 4,092,000 × 100/108 = 3,788,888.8… → 3,788,000
//   消費税額 8%: 3,788,000 × 6.24 % = 236,371.2 → 236,371
//   控除対象仕入税額 (2割特例): 236,371 × 80 % = 189,096.8 → 189,096
//   差引税額: 47,275 → 47,200; 地方消費税額: 47,200 × 22/78 = 13,312.8… → 13,300; 60,500.
//
// Corporate, no tax settings (原則課税): 売上 Σ 2,400,000 + 50,000m = 29,700,000; purchases
// at 10 % 仕入 Σ 1,300,000 + 20,000m = 15,620,000, 地代家賃 1,980,000, 水道光熱費 352,000,
// together 17,952,000; 支払利息 (非課税仕入) 165,000; 給料手当 (対象外) 4,950,000.
//   課税標準額 10%: 29,700,000 × 100/110 = 27,000,000; 消費税額 10%: × 7.8 % = 2,106,000
//   控除対象仕入税額 10%: 17,952,000 × 7.8/110 = 1,272,960
//   差引税額: 833,040 → 833,000; 地方消費税額: 234,948.7… → 234,900; 1,067,900.
// With --method simplified --business-type 5: 2,106,000 × 50 % = 1,053,000; 差引税額
// 1,053,000; 地方消費税額 297,000 exactly; 1,350,000.
// Fiscal year 2030 has no lines: zeros, and 2割特例 asked for is refused (outside its years).
TEST(CliTax, SampleBooksMatchTheirGoldenFiles) {
    struct Case {
        const char* golden;
        std::vector<std::string> args;
    } cases[] = {
        {"tax_sole_2026.txt",
         {"tax", SamplePath("sole-proprietor.ldg"), "--year", "2026", "--month", "6", "--text"}},
        {"tax_corp_2026.txt",
         {"tax", SamplePath("corporate.ldg"), "--year", "2026", "--month", "6", "--text"}},
        {"tax_corp_2026_simplified_5.txt",
         {"tax", SamplePath("corporate.ldg"), "--year=2026", "--month=12", "--method", "simplified",
          "--business-type", "5", "--text"}},
        {"tax_corp_2030_special.txt",
         {"tax", SamplePath("corporate.ldg"), "--year", "2030", "--month", "1", "--method",
          "special", "--text"}},
    };
    for (const Case& test : cases) {
        ExpectGoldenOutput(test.args, test.golden);
    }
}

TEST(CliTax, SamplesWithCategoriesResaveByteForByte) {
    testing::TempDir dir;
    for (const char* sample : {"sole-proprietor.ldg", "corporate.ldg"}) {
        std::string out = dir.File(sample);
        ASSERT_EQ(RunCommand({"resave", SamplePath(sample), out}).exitCode, 0);
        EXPECT_EQ(testing::ReadFileBytes(out), testing::ReadFileBytes(SamplePath(sample)))
            << sample;
    }
}

TEST(CliTax, UsageErrorsEndWithTwoAndSayWhatIsWrong) {
    std::string book = SamplePath("corporate.ldg");
    struct Case {
        std::vector<std::string> args;
        const char* first;
    } cases[] = {
        {{"tax", book, "--month", "6", "--text"}, "tax: --year Y (1..9999) is required\n"},
        {{"tax", book, "--year", "2026", "--text"}, "tax: --month M (1..12) is required\n"},
        {{"tax", book, "--year", "2026", "--month", "6", "--method", "flat", "--text"},
         "tax: --method must be general, simplified or special\n"},
        {{"tax", book, "--year", "2026", "--month", "6", "--business-type", "7", "--text"},
         "tax: --business-type must be 1..6\n"},
        {{"tax", book, "--year", "2026", "--month", "6"},
         "tax: give one of --pdf OUT and --text\n"},
        {{"tax", "--year", "2026"}, "tax: missing FILE\n"},
    };
    for (const Case& test : cases) {
        CliRun run = RunCommand(test.args);
        EXPECT_EQ(run.exitCode, 2) << test.first;
        EXPECT_TRUE(run.err.starts_with(test.first)) << run.err;
    }
}

TEST(CliTax, CheckNotesIgnoredTaxSettingsAndGoesOn) {
    testing::TempDir dir;
    Book book;
    SetTextSetting(book.GetDic(), TextSetting::ZeiKubun, "9:4,700:2,9x,9:0");
    SetTextSetting(book.GetDic(), TextSetting::SyohizeiSettings, "method:flat,type:3");
    ASSERT_TRUE(WriteFileAtomically(dir.File("notes.ldg"), BookFileBytes(book)).Saved());
    CliRun run = RunCommand({"check", dir.File("notes.ldg")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "note: tax category of code 700 ignored: no account or description has that code\n"
              "note: tax category entry \"9x\" ignored: not code:category\n"
              "note: tax category \"0\" of code 9 ignored: no such category\n"
              "note: tax setting \"method:flat\" ignored\n");
    EXPECT_EQ(RunCommand({"check", SamplePath("corporate.ldg")}).out, "");
}

}  // namespace
}  // namespace ledgora
