// ledgora-cli print of the four statements: the sample books against golden files for a year
// settled in December and one settled in March, and the refusal of the other structure.
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

using testing::CliRun;
using testing::RunCommand;
using testing::SamplePath;
using testing::TempDir;

// A copy of the sample book settled at the end of the month.
std::string SettledIn(const std::string& sample, int month, const TempDir& dir) {
    testing::RecordingPrompter prompter;
    CLedgoraDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(SamplePath(sample), prompter));
    SetSetting(doc.GetBook().GetDic(), Setting::SettlementMonth, static_cast<std::uint32_t>(month));
    std::string path = dir.File(std::to_string(month) + "-" + sample);
    EXPECT_TRUE(doc.OnSaveDocument(path, prompter));
    return path;
}

// The figures of the golden files, from the samples' monthly lines of 2026 (m = 1..11).
//
// Sole proprietor, a month m: 売上 300,000 + 12,000m, 仕入 120,000 + 5,000m, 消耗品費
// 1,200 + 10m, 水道光熱費 8,500 + 100m, 通信費 6,200, 地代家賃 80,000, 事業主貸 150,000, 30,000
// from the bank to 現金, and in months 3, 6 and 9 旅費交通費 24,000 paid half in cash, half from
// 普通預金; sales and purchases are settled through 普通預金 in the same month. On 1/1 元入金
// 2,100,000 (2,000,000 to 普通預金, 100,000 to 現金).
//
// Corporate, a month m: 売上 2,400,000 + 50,000m and 仕入 1,300,000 + 20,000m, both settled
// through 普通預金 in the month; 給料手当 450,000, 地代家賃 180,000, 水道光熱費 32,000, 支払利息
// 15,000 from 普通預金. On 1/1 資本金 10,000,000 to 普通預金.
struct Case {
    const char* golden;
    const char* kind;
    const char* sample;
    int settlementMonth;
};

const Case kGoldenCases[] = {
    // January to December 2026, the eleven months: 売上 3,300,000 + 12,000 × 66 = 4,092,000;
    // 仕入 1,320,000 + 5,000 × 66 = 1,650,000; 経費 100,100 + 72,000 + 68,200 + 13,860 +
    // 880,000 = 1,134,160; income 4,092,000 − 1,650,000 − 1,134,160 = 1,307,840.
    {"statement_sole_pl_12.txt", "sole-pl", "sole-proprietor.ldg", 12},
    // A first year: every opening amount 0, no notes. 現金 100,000 + 330,000 − 13,860 − 36,000
    // = 380,140; 預金 (one row, not 固定資産) 2,000,000 + Σ(−94,700 + 6,900m) − 36,000 =
    // 1,377,700; 事業主貸 1,650,000; 売掛金 and 買掛金, 0 at both dates, left out; 元入金
    // 2,100,000 and the income 1,307,840 make the same 3,407,840.
    {"statement_sole_bs_12.txt", "sole-bs", "sole-proprietor.ldg", 12},
    // 売上 29,700,000 − 仕入 15,620,000 = 14,080,000; − 給料 4,950,000, 家賃 1,980,000, 光熱費
    // 352,000 = 6,798,000; − 支払利息 165,000 = 6,633,000; no tax, nothing brought forward.
    {"statement_corp_pl_12.txt", "corp-pl", "corporate.ldg", 12},
    // 普通預金 10,000,000 + Σ(423,000 + 30,000m) = 16,633,000 = 資本金 10,000,000 + the profit
    // 6,633,000, which is also the profit of the period ([当期利益).
    {"statement_corp_bs_12.txt", "corp-bs", "corporate.ldg", 12},
    // April 2026 to March 2027, months 4..11: 売上 2,400,000 + 12,000 × 60 = 3,120,000; 仕入
    // 960,000 + 300,000 = 1,260,000; 経費 74,000 + 48,000 (months 6, 9) + 49,600 + 10,200 +
    // 640,000 = 821,800; income 1,038,200.
    {"statement_sole_pl_3.txt", "sole-pl", "sole-proprietor.ldg", 3},
    // Opening at the end of March 2026: 現金 100,000 + 90,000 − 3,660 − 12,000 = 174,340; 預金
    // 2,000,000 − 284,100 + 41,400 − 12,000 = 1,745,300; 事業主貸 450,000; the profit of
    // January to March 972,000 − 390,000 − 3,660 − 26,100 − 18,600 − 240,000 − 24,000 =
    // 269,640 is the opening 未処分利益, so the bracketed rows and the notes show; closing as in
    // December, 未処分利益 1,307,840 = 269,640 + 1,038,200.
    {"statement_sole_bs_3.txt", "sole-bs", "sole-proprietor.ldg", 3},
    // Months 4..11: 売上 22,200,000 − 仕入 11,600,000 = 10,600,000; − 3,600,000 − 1,440,000 −
    // 256,000 = 5,304,000; − 利息 120,000 = 5,184,000; brought forward from January to March
    // 7,500,000 − 4,020,000 − 1,986,000 − 45,000 = 1,449,000; together 6,633,000.
    {"statement_corp_pl_3.txt", "corp-pl", "corporate.ldg", 3},
    // The balances at the end of November as in December; [当期利益 5,184,000 is the period's
    // share of 当期未処分利益 6,633,000.
    {"statement_corp_bs_3.txt", "corp-bs", "corporate.ldg", 3},
};

TEST(CliStatement, SampleStatementsMatchTheirGoldenFiles) {
    TempDir dir;
    for (const Case& c : kGoldenCases) {
        std::string file = SettledIn(c.sample, c.settlementMonth, dir);
        testing::ExpectGoldenOutput(
            {"print", c.kind, file, "--year", "2026", "--month", "6", "--text"}, c.golden);
    }
}

TEST(CliStatement, AnotherStructureIsRefusedWithItsMessage) {
    CliRun run = RunCommand({"print", "corp-bs", SamplePath("sole-proprietor.ldg"), "--year",
                             "2026", "--month", "6", "--text"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err,
        "この科目辞書ではできません。\n\n解説：\n法人用の報告書を作成するには科目辞書の親科目の"
        "並びが法人会計のそれと一致しなければなりません。但し、子科目の種類と並びは自由です。\n");
    run = RunCommand({"print", "sole-pl", SamplePath("corporate.ldg"), "--text"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "この科目辞書ではできません。");
}

}  // namespace
}  // namespace ledgora
