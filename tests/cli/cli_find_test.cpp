// ledgora-cli find: sample searches against golden files, the count line and the exit codes.
#include <gtest/gtest.h>

#include "cli/cli_run.h"

namespace ledgora {
namespace {

using testing::CliRun;
using testing::ExpectGoldenOutput;
using testing::RunCommand;
using testing::SamplePath;

// Runs searches on the sample books and checks what a caller of the command sees. Successful
// searches are compared with golden files; the second test takes a search without matches, unknown
// names, bad values and a missing file, and compares exit code, output and the start of the error
// text.
TEST(CliFind, SampleSearchesMatchTheirGoldenFiles) {
    std::string sole = SamplePath("sole-proprietor.ldg");
    std::string corp = SamplePath("corporate.ldg");
    struct Case {
        std::vector<std::string> args;
        const char* golden;
    } cases[] = {
        {{"find", sole, "--from", "2026-03-01", "--to", "2026-03-31"}, "find_sole_march.txt"},
        {{"find", sole, "--text", "交通", "--min", "20000", "--any"},
         "find_sole_text_or_amount.txt"},
        {{"find", corp, "--account", "普通預金", "--side=credit", "--min", "100000"},
         "find_corp_bank_credit.txt"},
    };
    for (const Case& c : cases) {
        ExpectGoldenOutput(c.args, c.golden);
    }
}

TEST(CliFind, AnswersNoMatchAndBadInputWithItsExitCode) {
    std::string sole = SamplePath("sole-proprietor.ldg");
    struct Case {
        std::vector<std::string> args;
        // Finding nothing is a success, 0. A name absent from the dictionary or a missing book
        // gives 1, while malformed or contradictory options give 2, among them 2026-02-30, which
        // has the right form but is not in the calendar.
        int exitCode;
        const char* out;
        // Just the beginning of the error text: whatever follows it is not compared, whereas out
        // must match completely.
        const char* errStart;
    } cases[] = {
        {{"find", sole, "--from", "1999-01-01", "--to", "1999-12-31"}, 0, "0 lines, total 0\n", ""},
        {{"find", sole, "--account", "家賃の類"}, 1, "", "find: 家賃の類は辞書にありません。\n"},
        {{"find", sole, "--description", "現金"}, 1, "", "find: 現金は辞書にありません。\n"},
        {{"find", sole, "--from", "2026-02-30"}, 2, "", "find: --from must be a date"},
        {{"find", sole, "--from", "2026-04-01", "--to", "2026-03-01"},
         2,
         "",
         "find: --from is after --to"},
        {{"find", sole, "--min", "1万"}, 2, "", "find: --min must be a whole number"},
        {{"find", sole, "--min", "500", "--max", "100"}, 2, "", "find: --min is above --max"},
        {{"find", sole, "--side", "left"}, 2, "", "find: --side must be any, debit or credit"},
        {{"find", sole, "--any=yes"}, 2, "", "find: "},
        {{"find"}, 2, "", "find: missing FILE"},
        {{"find", sole + ".none"}, 1, "", ""},
    };
    for (const Case& c : cases) {
        CliRun run = RunCommand(c.args);
        // The last argument labels a failure, as it is the one that differs in most cases.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        EXPECT_EQ(run.out, c.out) << c.args.back();
        EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    }
}

}  // namespace
}  // namespace ledgora
