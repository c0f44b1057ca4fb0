// ledgora-cli print: the report tables as text against golden files, every kind, the usage
// errors, and the PDF pages of the real program read back as text.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli/cli_run.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::CliRun;
using testing::ExpectGoldenOutput;
using testing::ReadFileBytes;
using testing::RunCommand;
using testing::SamplePath;
using testing::TempDir;

// Checks the print command at two levels. The first tests call it inside the test program and
// compare its tab-separated text with golden files or fixed lines, then go through its errors.
// When LEDGORA_CLI_BINARY is defined, further tests start the built program through a shell, have
// it write a PDF and read that back with pdftotext and pdfinfo. The shell helpers keep their files
// in the test's temporary folder, so each test creates that folder first.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(CliPrint, TablesMatchTheirGoldenFiles) {
    struct Case {
        const char* golden;
        std::vector<std::string> args;
    } cases[] = {
        {"print_book_journal_2026.txt",
         {"print", "book", SamplePath("sole-proprietor.ldg"), "--year", "2026", "--month", "5",
          "--form", "journal", "--text"}},
        {"print_accounts.txt", {"print", "accounts", SamplePath("sole-proprietor.ldg"), "--text"}},
    };
    for (const Case& c : cases) {
        ExpectGoldenOutput(c.args, c.golden);
    }
}

TEST(CliPrint, EveryKindWritesItsTable) {
    struct Case {
        const char* kind;
        const char* title;
        // All kinds share one table width: each line has six tabs, and a kind with fewer columns
        // leaves the rest empty, as 摘 要 and 連想コード are followed by four empty cells.
        const char* columns;
    } cases[] = {
        {"book", "出納帳", "月日\t科目\t摘要\t収入\t支出\t収支科目\t"},
        {"nontaxable-sales", "非課税売上", "月日\t科目\t摘要\t借方\t貸方\t残高\t"},
        {"nontaxable-purchases", "非課税仕入等", "月日\t科目\t摘要\t借方\t貸方\t残高\t"},
        {"templates-explanation", "仕訳一覧（説明）", "仕訳名\t連想コード\t説明\t\t\t\t"},
        {"templates-journal", "仕訳一覧（仕訳）",
         "仕訳名\t借方科目\t借方摘要\t金額\t貸方科目\t貸方摘要\t"},
        {"accounts", "科 目 辞 書", "科 目\t連想コード\t属 性\t摘 要\t\t\t"},
        {"descriptions", "摘 要 辞 書", "摘 要\t連想コード\t\t\t\t\t"},
        {"screen", "出納帳（令和8年4月度）", "月日\t科目\t摘要\t収入\t支出\t収支科目\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Year and month go to every kind, so those without a period, such as accounts, must
        // accept them too. For the screen they become 令和8年4月度.
        CliRun run = RunCommand({"print", c.kind, SamplePath("corporate.ldg"), "--year", "2026",
                                 "--month", "4", "--text"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(FirstLine(run.out), c.title);
        std::string rest = run.out;
        // The column line is the fourth, after the title and two more lines. If a line feed is
        // missing, find gives npos, adding 1 wraps to 0 and rest stays as it is, so the comparison
        // fails instead of throwing.
        for (int skip = 0; skip < 3; ++skip) {
            rest = rest.substr(rest.find('\n') + 1);
        }
        EXPECT_EQ(FirstLine(rest), c.columns);
    }
}

// The screen of a month: its lines in the screen's columns, then the totals row.
TEST(CliPrint, ScreenKindWritesTheMonthAsTheScreenShowsIt) {
    CliRun run = RunCommand({"print", "screen", SamplePath("corporate.ldg"), "--year", "2026",
                             "--month", "4", "--form", "journal", "--text"});
    EXPECT_EQ(run.exitCode, 0);
    // Cuts the output before the first line of 4/6, leaving the heading and the single line of
    // 4/3. If that date were missing, the whole output would be compared and fail.
    std::string lines = run.out.substr(0, run.out.find("\n1\t4/6"));
    EXPECT_EQ(lines,
              "仕訳帳（令和8年4月度）\n\n\n"
              "月日\t借方科目\t借方摘要\t金額\t貸方科目\t貸方摘要\t\n"
              "1\t4/3\t売掛金\t東京商事\t2600000\t売上\t\t");
    // The number in front tells the kind of row: 1 for a line of the book, 4 for totals.
    EXPECT_NE(run.out.find("\n4\t"), std::string::npos);
}

TEST(CliPrint, SyukeiScreenKindPrintsTheTableOfTheReportsParameters) {
    CliRun run = RunCommand({"print", "syukei-screen", SamplePath("sole-proprietor.ldg"), "--type",
                             "ledger", "--item1", "11", "--item1-class", "1", "--granularity",
                             "month", "--year", "2026", "--month", "5", "--text"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The balance can be followed by hand: 203100 carried forward, less 1250 is 201850, plus 30000
    // is 231850. The totals row repeats the sums of both columns and the last balance.
    EXPECT_EQ(run.out,
              "総勘定元帳（令和8年5月1日～令和8年5月31日）\n\n資産（現金）\n"
              "月日\t摘要\t収入\t支出\t残高\t\t\n"
              "1\t5/1\t前期繰越\t0\t0\t203100\t\t\n"
              "1\t5/10\t消耗品費　文具\t0\t1250\t201850\t\t\n"
              "1\t5/28\t普通預金\t30000\t0\t231850\t\t\n"
              "4\t計\t\t30000\t1250\t231850\t\t\n");
}

TEST(CliPrint, UsageErrorsAndFailures) {
    std::string file = SamplePath("sole-proprietor.ldg");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // The first line is enough to tell the cases apart; what follows it is not compared. A bad
        // --type is reported with the prefix report: even though the command is print.
        std::string firstErrorLine;
    } cases[] = {
        {{"print"}, 2, "print: missing KIND"},
        {{"print", "ledger", file, "--text"}, 2, "print: unknown KIND ledger"},
        {{"print", "book", file}, 2, "print: give one of --pdf OUT and --text"},
        {{"print", "book", file, "--text", "--pdf", "x.pdf"},
         2,
         "print: give one of --pdf OUT and --text"},
        {{"print", "book", file, "--form", "list", "--text"},
         2,
         "print: --form must be journal or cash"},
        {{"print", "book", file, "--month", "13", "--text"}, 2, "print: --month must be 1..12"},
        {{"print", "book", "--text"}, 2, "print: missing FILE"},
        {{"print", "syukei-screen", file}, 2, "print: give one of --pdf OUT and --text"},
        {{"print", "syukei-screen", file, "--type", "list", "--text"},
         2,
         "report: --type must be detail, trend or ledger"},
        {{"print", "book", file, "--pdf", "x.pdf"},
         1,
         "print: --pdf is not available in this build"},
    };
    for (const Case& c : cases) {
        // The bare print case has a single argument, so there is no second one to name.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "");
        CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(FirstLine(run.err), c.firstErrorLine);
    }
}

#ifdef LEDGORA_CLI_BINARY
// The text of a PDF file as pdftotext reads it.
std::string PdfText(const std::string& pdf, const TempDir& dir) {
    std::string text = dir.File("out.txt");
    std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
    // An expectation and not an assertion, because ASSERT macros need a function that returns
    // void; after a failure the text is still read.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFileBytes(text);
}

// A line that holds only the text, blanks and page breaks aside.
bool HasLine(const std::string& text, const std::string& wanted) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line feed; then end is npos and substr takes all that is left.
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        // Drops the padding that -layout adds and the form feed between pages, which would
        // otherwise stick to a line. The wanted text must therefore contain no blanks itself.
        std::erase_if(line, [](char c) { return c == ' ' || c == '\f'; });
        if (line == wanted) {
            return true;
        }
        // After an unterminated last line, start moves to the end of the text, which ends the
        // loop.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return false;
}

TEST(CliPrint, PdfPagesHoldTitleCompanyAndFooter) {
    TempDir dir;
    std::string book = dir.File("book.ldg");
    testing::RecordingPrompter prompter;
    CLedgoraDoc doc;
    // The company name is a setting of the book, so the sample is opened, changed in memory and
    // saved under another path; the sample file itself stays as it was.
    ASSERT_TRUE(doc.OnOpenDocument(SamplePath("sole-proprietor.ldg"), prompter));
    SetTextSetting(doc.GetBook().GetDic(), TextSetting::CompanyName, "風と床商店"_j);
    ASSERT_TRUE(doc.OnSaveDocument(book, prompter));
    std::string pdf = dir.File("book.pdf");
    std::string command = std::string(LEDGORA_CLI_BINARY) + " print book '" + book +
                          "' --year 2026 --month 5 --form journal --pdf '" + pdf + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string text = PdfText(pdf, dir);
    EXPECT_NE(text.find("仕訳帳 (自令和8年1月1日"), std::string::npos);
    EXPECT_NE(text.find("風と床商店"), std::string::npos);
    // The footers stand alone on their lines, unlike the dates of the rows.
    EXPECT_TRUE(HasLine(text, "1/4"));
    // Together with 1/4 this shows that the print has four pages, numbered through to the last.
    EXPECT_TRUE(HasLine(text, "4/4"));
    EXPECT_NE(text.find("16,698,160"), std::string::npos);
}

// Standard output and error of a shell command, and its exit status.
struct ShellRun {
    // Stays -1 for a command that did not exit normally, which no expected exit status equals.
    int status = -1;
    std::string output;
};

ShellRun Shell(const std::string& command, const TempDir& dir) {
    std::string out = dir.File("shell.out");
    // The redirection is added at the end, so for a pipeline it catches the output of the last
    // command, whose status is also the one returned. The file is overwritten by each call; the
    // result holds its own copy of the text.
    int status = std::system((command + " > '" + out + "' 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out)};
}

std::string PdfCommand(const std::string& kind, const std::string& book, const std::string& pdf) {
    // Leaves out any redirection, so a caller can put environment settings in front and Shell can
    // add its own behind.
    return std::string(LEDGORA_CLI_BINARY) + " print " + kind + " '" + book +
           "' --year 2026 --month 5 --form journal --pdf '" + pdf + "'";
}

// The file's properties name the print and its period, the program with its version and the
// data file; a run prints nothing beside them, with or without a runtime folder or a display.
TEST(CliPrint, PdfPropertiesNameThePrintTheProgramAndTheFile) {
    TempDir dir;
    std::string pdf = dir.File("accounts.pdf");
    struct Case {
        const char* name;
        // Placed directly before the program's path, so a non-empty value has to end with a blank.
        std::string environment;
        std::string kind;
        // Matches pdfinfo's line with its padding. The book's title covers the whole year although
        // the command names month 5.
        std::string title;
    } cases[] = {
        {"plain", "", "book", "Title:           仕訳帳 (自令和8年1月1日    至令和8年12月31日)\n"},
        {"no runtime folder", "env -u XDG_RUNTIME_DIR ", "accounts",
         "Title:           科 目 辞 書\n"},
        {"a window system without a display",
         "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ", "accounts",
         "Title:           科 目 辞 書\n"},
    };
    for (const Case& c : cases) {
        // The cases share one path: a PDF left by the case before would let a run that wrote
        // nothing pass.
        std::remove(pdf.c_str());
        ShellRun run =
            Shell(c.environment + PdfCommand(c.kind, SamplePath("corporate.ldg"), pdf), dir);
        EXPECT_EQ(run.status, 0) << c.name;
        // Standard error is part of this output, so a warning about the missing runtime folder or
        // display would fail the case.
        EXPECT_EQ(run.output, "") << c.name;
        ShellRun info = Shell("pdfinfo '" + pdf + "'", dir);
        EXPECT_NE(info.output.find(c.title), std::string::npos) << c.name << info.output;
        // The literals are joined by the preprocessor's neighbours at compile time, so
        // LEDGORA_VERSION has to be defined as a quoted string.
        EXPECT_NE(info.output.find("Creator:         Ledgora " LEDGORA_VERSION "\n"),
                  std::string::npos)
            << info.output;
        EXPECT_NE(info.output.find("Subject:         corporate.ldg\n"), std::string::npos)
            << info.output;
    }
}

TEST(CliPrint, WithoutAJapaneseFontNoPdfIsWritten) {
    TempDir dir;
    std::string config = dir.File("fonts.conf");
    // A configuration that names no font folder leaves fontconfig without fonts. QT_QPA_FONTDIR
    // below points at the temporary folder, which has none either, so the system's fonts cannot
    // slip in by that way.
    testing::WriteFileBytes(config, "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    std::string pdf = dir.File("accounts.pdf");
    ShellRun run = Shell("FONTCONFIG_FILE='" + config + "' QT_QPA_FONTDIR='" + dir.File("") + "' " +
                             PdfCommand("accounts", SamplePath("corporate.ldg"), pdf),
                         dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("print: no font that covers Japanese is installed, so the PDF "
                              "would show boxes; install fonts-ipafont-mincho and "
                              "fonts-ipafont-gothic\n"),
              std::string::npos)
        << run.output;
    // The refusal must come without leaving an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Only the PDF writer program loads Qt; the command line itself starts as a plain program.
TEST(CliPrint, TheCommandLineLinksNoQt) {
    TempDir dir;
    ShellRun needed = Shell("readelf -d '" LEDGORA_CLI_BINARY "' | grep NEEDED", dir);
    // grep gives 0 when it finds a NEEDED entry, so a failing readelf cannot pass as a program
    // that links no Qt.
    EXPECT_EQ(needed.status, 0);
    EXPECT_EQ(needed.output.find("Qt"), std::string::npos) << needed.output;
}
#endif

}  // namespace
}  // namespace ledgora
