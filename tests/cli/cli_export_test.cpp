// ledgora-cli export: the bytes of the program's export, the proposed name and the errors.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"
#include "dic/book_settings.h"
#include "exchange/text_export.h"
#include "store/document_file.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

using testing::CliRun;
using testing::RunCommand;

// Exports a small book through the command line and holds the result against BuildExport run on
// the same book in memory. The constructor fills the book, sets its settings and then writes it to
// a temporary folder, so file and memory agree when a test starts. One test goes through periods
// and forms, comparing the printed name and the written bytes; the other goes through option and
// file errors, comparing exit code and messages.
class CliExport : public ::testing::Test {
protected:
    CliExport() {
        testing::BookBuilder builder(book_);
        builder.Kamoku("現金", kClassAsset);
        builder.Kamoku("売上", kClassRevenue);
        builder.Kamoku("交通費", kClassExpense);
        // Stored under month 1 of 2004 but dated 12/28: the export must give it the year before,
        // 2003/12/28, as the fixed text further down expects.
        builder.Lines(2004, 1, {{"12/28", "交通費", "", 500, "現金", ""}});
        // The second line has a date and nothing else; the expected export of the whole book has
        // no row for 3/16.
        builder.Lines(2004, 3, {{"3/15", "交通費", "", 1200, "現金", ""}, {"3/16"}});
        builder.Lines(2004, 5, {{"5/1", "現金", "", 3000, "売上", ""}});
        SetSetting(book_.GetDic(), Setting::SettlementMonth, 3);  // settlement month
        // The case without --form relies on this: it must come out in journal form, taken from the
        // book.
        SetSetting(book_.GetDic(), Setting::SuitotyoForm, 0);     // journal form
        // Comes last because the file is a snapshot: a later change to book_ would not reach it,
        // and the comparison with BuildExport would no longer hold.
        WriteFileBytes(File(), BookFileBytes(book_));
    }

    std::string File() const { return dir_.File("book.ldg"); }
    std::string Out() const { return dir_.File("out.csv"); }

    CliRun Export(std::vector<std::string> options) {
        std::vector<std::string> args{"export", File()};
        args.insert(args.end(), options.begin(), options.end());
        return RunCommand(args);
    }

    TempDir dir_;
    // The in-memory twin of File(), from which the expected bytes are built.
    Book book_;
};

TEST_F(CliExport, WritesTheProgramsBytesAndPrintsTheProposedName) {
    struct Case {
        std::vector<std::string> options;
        // Compared with the whole standard output, hence the line feed at its end.
        const char* name;
        // What the options should amount to, with the defaults filled in: the third case names no
        // form, and the last gives its options in another order.
        ExportRequest request;
    } cases[] = {
        {{"--period", "month", "--year", "2004", "--month", "3", "--form", "journal"},
         "仕訳帳M200403\n",
         {ExportKind::Month, 2004, 3, ExportForm::Siwaketyo}},
        {{"--period", "year", "--year", "2004", "--month", "3", "--form", "cash"},
         "出納帳Y200403\n",
         {ExportKind::Year, 2004, 3, ExportForm::Suitotyo}},
        {{"--period", "year", "--year", "2004", "--month", "5"},
         "仕訳帳Y200503\n",
         {ExportKind::Year, 2004, 5, ExportForm::Siwaketyo}},
        {{"--month", "1", "--year", "2004", "--period", "all", "--form", "cash"},
         "出納帳A200412\n",
         {ExportKind::All, 2004, 1, ExportForm::Suitotyo}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--out", Out()});
        CliRun run = Export(options);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.out, c.name);
        EXPECT_EQ(run.err, "") << c.name;
        // The cases share one output path, so from the second run on an existing file has to be
        // replaced completely.
        EXPECT_EQ(ReadFileBytes(Out()), BuildExport(book_, c.request).bytes) << c.name;
    }
    // Out() still holds the last case, all periods in cash form. Fixed text checks it
    // independently of BuildExport: the 3000 received for 売上 stands in the income column, and the
    // 500 and 1200 paid for 交通費 in the expense column.
    EXPECT_EQ(ToUtf8(ReadFileBytes(Out())),
              "2003/12/28,\"交通費\",\"\",0,500,\"現金\"\n"
              "2004/3/15,\"交通費\",\"\",0,1200,\"現金\"\n"
              "2004/5/1,\"売上\",\"\",3000,0,\"現金\"\n");
}

TEST_F(CliExport, ErrorsOfOptionsFilesAndTheOutput) {
    // Starts with a line feed because it is appended straight to the message.
    std::string usage =
        "\nusage: ledgora-cli export FILE --period month|year|all [--year Y] [--month M] "
        "[--form journal|cash] --out OUT\n";
    std::vector<std::string> month{"--period", "month", "--year", "2004", "--month", "3"};
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // 2 stands for wrong usage and comes with the usage text; 1 stands for a file that cannot
        // be read or created and comes with the message alone.
        int exitCode;
        // Compared whole, which also fixes the order of the checks: the cases with month 13, year
        // 2004x and form ledger lack --out too, yet the bad value is what gets reported.
        std::string err;
    } cases[] = {
        {"no file", {"export"}, 2, "export: missing FILE" + usage},
        {"unknown period",
         {"export", File(), "--period", "week", "--out", Out()},
         2,
         "export: --period must be month, year or all" + usage},
        {"month out of range",
         {"export", File(), "--period", "month", "--month", "13"},
         2,
         "export: --month must be 1..12" + usage},
        {"year not a number",
         {"export", File(), "--period", "year", "--year", "2004x"},
         2,
         "export: --year must be 1..9999" + usage},
        {"unknown form",
         {"export", File(), "--period", "all", "--form", "ledger"},
         2,
         "export: --form must be journal or cash" + usage},
        {"no output", {"export", File(), "--period", "all"}, 2, "export: missing --out" + usage},
        {"unknown option",
         {"export", File(), "--periods", "all"},
         2,
         "export: unexpected --periods" + usage},
        {"repeated option",
         {"export", File(), "--out", "a", "--out", "b"},
         2,
         "export: unexpected --out" + usage},
        {"option without value",
         {"export", File(), "--out"},
         2,
         "export: --out needs a value" + usage},
        {"missing book",
         {"export", dir_.File("none.ldg"), "--period", "all", "--out", Out()},
         1,
         dir_.File("none.ldg") + " が見つかりませんでした。\n"},
        {"output cannot be created",
         {"export", File(), "--period", "all", "--out", dir_.File("no/out.csv")},
         1,
         "File Open Error\n"},
    };
    for (const Case& c : cases) {
        CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        // A failed export must not print a proposed name.
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
