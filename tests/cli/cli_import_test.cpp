// ledgora-cli import: the dry run's lines, the summary line, and every refusal.
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "store/document_file.h"
#include "support/bytes.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::CliRun;
using testing::ReadFileBytes;
using testing::RunCommand;
using testing::WriteFileBytes;

// A bank's file as banks write it: code page 932, CR LF, quoted amounts with separators, a
// title, an account line, the header and a total row.
const char* const kBankCsv =
    "\"ご利用明細\"\r\n\"口座番号\",\"普通 1234567\"\r\n"
    "\"年月日\",\"お取引内容\",\"お引出し\",\"お預入れ\",\"差引残高\"\r\n"
    "\"2026/12/01\",\"カード　セブンイレブン\",\"1,280\",\"\",\"1,234,720\"\r\n"
    "\"2026/12/02\",\"振込　ヤマダショウテン\",\"\",\"312,000\",\"1,546,720\"\r\n"
    "\"2026/12/05\",\"デンキ　トウキヨウデンリヨク\",\"8,900\",\"\",\"1,537,820\"\r\n"
    "\"合計\",\"\",\"10,180\",\"312,000\",\"\"\r\n";

// Gives each test a fresh temporary folder with a copy of the sole proprietor's sample book and
// the bank's file. Imports write to the book they are given, so working on a copy keeps the sample
// intact and lets a test compare the book's bytes before and after a run.
class CliImport : public ::testing::Test {
protected:
    CliImport() {
        WriteFileBytes(Book(), ReadFileBytes(testing::SamplePath("sole-proprietor.ldg")));
        // The literal is UTF-8 in the source and has to be converted to become the code page 932
        // file that the bank would deliver.
        WriteFileBytes(File("bank.csv"), FromUtf8(kBankCsv));
    }

    std::string Book() const { return dir_.File("book.ldg"); }
    std::string File(const std::string& name) const { return dir_.File(name); }

    // Puts the book and the file ahead of the options, the order the command expects; a test that
    // leaves one of them out has to call RunCommand itself.
    CliRun Import(const std::string& file, std::vector<std::string> options) {
        std::vector<std::string> args{"import", Book(), file};
        args.insert(args.end(), options.begin(), options.end());
        return RunCommand(args);
    }

    testing::TempDir dir_;
};

TEST_F(CliImport, DryRunPrintsTheLinesAndWritesNothing) {
    std::string before = ReadFileBytes(Book());
    // --unassigned is needed even for a dry run here, because none of the bank's rows finds a
    // counter account by itself.
    std::vector<std::string> args{"import",   Book(),      File("bank.csv"), "--account",
                                  "普通預金", "--dry-run", "--unassigned",   "雑費"};
    testing::ExpectGoldenOutput(args, "import_bank_dry_run.txt");
    EXPECT_EQ(ReadFileBytes(Book()), before);
}

TEST_F(CliImport, TheSameFileTwiceAddsNothing) {
    CliRun first = Import(File("bank.csv"), {"--account", "普通預金", "--unassigned", "雑費"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // Three rows out of seven: the title, the account line, the header and the total row are
    // neither imported nor counted.
    EXPECT_EQ(first.out, "imported 3, duplicates 0, unassigned 3\n");
    std::string once = ReadFileBytes(Book());
    // Without --unassigned this file was refused for want of counter accounts if its rows were
    // new. Here it succeeds, so duplicates are set aside before a counter account is demanded. The
    // account is also given in the joined --account=NAME form.
    CliRun second = Import(File("bank.csv"), {"--account=普通預金"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out, "imported 0, duplicates 3, unassigned 0\n");
    // The book must still pass the program's own check after both imports.
    CliRun dump = RunCommand({"check", Book()});
    EXPECT_EQ(dump.exitCode, 0);
}

TEST_F(CliImport, OptionsForAFileWithoutHeader) {
    WriteFileBytes(File("plain.tsv"),
                   "x\t20261203\t-480\tCafe\n"
                   "x\t20261202\t1000\tRefund\n");
    // Columns count from 1, so the x in front is column 1 and the date column 2. --skip 0 keeps
    // the first row, which is data here and not a header.
    CliRun run =
        Import(File("plain.tsv"), {"--account", "現金", "--columns", "date=2,amount=3,text=4",
                                   "--encoding", "utf-8", "--skip", "0", "--date-order",
                                   "newest-first", "--unassigned", "雑費", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The file runs newest first and the result oldest first, so 12/2 comes before 12/3. The sign
    // picks the side: 1000 debits 現金 against 雑費, while -480 becomes 480 with 雑費 debited and 現金
    // credited.
    EXPECT_EQ(run.out,
              "2026/12/2,1000,\"現金\",\"Refund\",\"雑費\",1000\n"
              "2026/12/3,480,\"雑費\",\"Cafe\",\"現金\",480\n"
              "imported 2, duplicates 0, unassigned 2\n");
}

TEST_F(CliImport, TheProgramsExportReadsBackAsAJournal) {
    // An assertion, since without the exported file the imports below would have nothing to read.
    ASSERT_EQ(RunCommand({"export", Book(), "--period", "month", "--year", "2026", "--month", "3",
                          "--out", File("march.csv")})
                  .exitCode,
              0);
    // Without --journal the file is taken for one by its form.
    for (std::vector<std::string> options :
         {std::vector<std::string>{"--journal", "--dry-run"}, {"--dry-run"}}) {
        CliRun run = Import(File("march.csv"), options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Recognising all 13 lines as duplicates shows that what the export wrote still matches
        // the book's own lines after being read back.
        EXPECT_EQ(run.out, "imported 0, duplicates 13, unassigned 0\n");
    }
}

TEST_F(CliImport, AJournalsUnknownNamesAreRegisteredWhenAsked) {
    // Both the account 研修費 and the description セミナー are new to the book, so allowing one of the
    // two still leaves the other unknown.
    WriteFileBytes(File("seminar.csv"), FromUtf8("日付,借方科目,借方摘要,貸方科目,貸方摘要,金額\n"
                                                 "2026/12/3,研修費,セミナー,現金,,8000\n"));
    // 預金 is already the name of a group in the sample's dictionary, so it cannot become an account
    // even when asked for.
    WriteFileBytes(File("group.csv"),
                   FromUtf8("日付,借方科目,貸方科目,金額\n2026/12/3,預金,現金,8000\n"));
    struct Case {
        std::string file;
        std::vector<std::string> options;
        const char* err;
    } refused[] = {
        {File("seminar.csv"),
         {"--register-descriptions"},
         "import: account 研修費 is not in the dictionary\nimport: nothing was imported\n"},
        {File("seminar.csv"),
         {"--register-accounts", "研修費=expense"},
         "import: description セミナー is not in the dictionary\nimport: nothing was imported\n"},
        {File("group.csv"),
         {"--register-accounts=預金=asset"},
         "import: account 預金 cannot be registered: a group has that name\n"
         "import: nothing was imported\n"},
    };
    std::string before = ReadFileBytes(Book());
    for (const Case& c : refused) {
        CliRun run = Import(c.file, c.options);
        EXPECT_EQ(run.exitCode, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
        // Refusal is all or nothing: in the first case new descriptions are allowed, but the book
        // must not gain セミナー when the account stops the import.
        EXPECT_EQ(ReadFileBytes(Book()), before) << c.err;
    }
    std::vector<std::string> both{"--register-descriptions", "--register-accounts",
                                  "研修費=expense"};
    // A dry run needs the same permissions as a real one and counts the line as imported, yet the
    // next comparison shows that neither the line nor the names reach the file.
    CliRun dry = Import(File("seminar.csv"), {both[0], both[1], both[2], "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.out,
              "2026/12/3,8000,\"研修費\",\"セミナー\",\"現金\",8000\n"
              "imported 1, duplicates 0, unassigned 0\n");
    EXPECT_EQ(ReadFileBytes(Book()), before);

    CliRun run = Import(File("seminar.csv"), both);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "imported 1, duplicates 0, unassigned 0\n");
    // The names are in the dictionary now, the account as an expense: the same file again is
    // a duplicate without any option.
    CliRun again = Import(File("seminar.csv"), {});
    EXPECT_EQ(again.out, "imported 0, duplicates 1, unassigned 0\n");
    CliRun dump = RunCommand({"dump", Book()});
    // Name and class are searched as one piece, so a mention of 研修費 elsewhere in the dump does not
    // count. 5 is the class that expense must have become.
    EXPECT_NE(dump.out.find("{\"name\":\"研修費\",\"class\":5,"), std::string::npos);
}

TEST_F(CliImport, RefusalsWriteNothing) {
    // The first data row is valid and the other two are not; the import must drop the valid one as
    // well. The header is row 1, so day 32 is reported for row 3 and 12.5 for row 4.
    WriteFileBytes(File("bad.csv"),
                   "日付,内容,金額\n2026/12/1,a,100\n2026/12/32,b,5\n"
                   "2026/12/3,c,12.5\n");
    // Stored as UTF-8, while bank.csv is in code page 932. No case here gives --encoding, so the
    // command has to tell the two apart for the names in its messages to come out right.
    WriteFileBytes(File("journal.csv"), "日付,借方科目,貸方科目,金額\n2026/3/1,謎,現金,5\n");
    WriteFileBytes(File("empty.csv"), "");
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> options;
        int exitCode;
        // Rows are counted from the top of the file: in bank.csv the title, account line and
        // header are rows 1 to 3, so the first transaction is row 4.
        const char* err;
    } cases[] = {
        {"rows to be checked without --unassigned",
         File("bank.csv"),
         {"--account", "普通預金"},
         1,
         "row 4: 相手科目が決まりません\nrow 5: 相手科目が決まりません\n"
         "row 6: 相手科目が決まりません\n"
         "import: these rows have no counter account; name one with --unassigned NAME\n"},
        {"rows that cannot be read",
         File("bad.csv"),
         {"--account", "普通預金", "--unassigned", "雑費"},
         1,
         "row 3: 日付が暦にありません\nrow 4: 金額に円未満の端数があります\n"
         "import: nothing was imported\n"},
        {"an unknown journal name",
         File("journal.csv"),
         {"--journal"},
         1,
         "import: account 謎 is not in the dictionary\nimport: nothing was imported\n"},
        {"an unknown journal name, the kind taken from the header",
         File("journal.csv"),
         {},
         1,
         "import: account 謎 is not in the dictionary\nimport: nothing was imported\n"},
        {"a journal read as a statement",
         File("journal.csv"),
         {"--account", "普通預金"},
         1,
         "import: the file is a journal; give --journal instead of --account\n"},
        {"an unknown statement account",
         File("bank.csv"),
         {"--account", "当座預金"},
         1,
         "import: 科目(当座預金)が辞書にありません。\n"},
        {"an unknown unassigned account",
         File("bank.csv"),
         {"--account", "普通預金", "--unassigned", "謎"},
         1,
         "import: account 謎 is not in the dictionary\n"},
        {"an empty file",
         File("empty.csv"),
         {"--account", "普通預金"},
         1,
         "import: ファイルが空です。\n"},
        {"a missing file",
         File("none.csv"),
         {"--account", "普通預金"},
         1,
         "import: ファイルを開けません。\n"},
    };
    // Read once for all cases, so a case that changed the book would also make the later ones
    // fail.
    std::string before = ReadFileBytes(Book());
    for (const Case& c : cases) {
        CliRun run = Import(c.file, c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(ReadFileBytes(Book()), before) << c.name;
    }
}

TEST_F(CliImport, WrongUsage) {
    std::string usage =
        "usage: ledgora-cli import BOOK FILE [--account NAME|--journal] [--columns ROLE=N,...] "
        "[--encoding utf-8|cp932] [--skip N] [--date-order ymd|newest-first] [--year Y] "
        "[--unassigned NAME] [--register-descriptions] [--register-accounts NAME=CLASS,...] "
        "[--dry-run] [--no-backup]\n";
    struct Case {
        std::vector<std::string> options;
        // The bare message; the loop adds the import: prefix and the usage text. Among the refused
        // values are date=0, as columns start at 1, a registration lacking either its name or its
        // class, and an option repeated with the same value.
        const char* error;
    } cases[] = {
        {{}, "the file is not a journal; give --account NAME"},
        {{"--columns", "date=1"}, "--columns needs --account NAME or --journal"},
        {{"--account", "現金", "--journal"}, "give either --account NAME or --journal"},
        {{"--journal", "--columns", "date=1,text=2"}, "--columns: text=2 is not ROLE=N"},
        {{"--account", "現金", "--columns", "date=0"}, "--columns: date=0 is not ROLE=N"},
        {{"--journal", "--register-accounts", "研修費"},
         "--register-accounts: 研修費 is not NAME=asset|liability|capital|revenue|expense"},
        {{"--journal", "--register-accounts", "=expense"},
         "--register-accounts: =expense is not NAME=asset|liability|capital|revenue|expense"},
        {{"--account", "現金", "--register-descriptions"},
         "--register-descriptions and --register-accounts are for journals"},
        {{"--account", "現金", "--encoding", "latin1"}, "--encoding must be utf-8 or cp932"},
        {{"--account", "現金", "--skip", "x"}, "--skip must be a number of rows"},
        {{"--account", "現金", "--date-order", "dmy"}, "--date-order must be ymd or newest-first"},
        {{"--account", "現金", "--account", "現金"}, "--account given twice"},
        {{"--account", "現金", "--bogus"}, "unexpected --bogus"},
    };
    for (const Case& c : cases) {
        // The file itself is good, so the refusal comes from the options. With no options at all,
        // its header still has to be read to find that it is not a journal.
        CliRun run = Import(File("bank.csv"), c.options);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_EQ(run.err, "import: " + std::string(c.error) + "\n" + usage);
    }
    // Calls RunCommand directly because Import would supply a file.
    CliRun noFile = RunCommand({"import", Book(), "--account", "現金"});
    EXPECT_EQ(noFile.exitCode, 2);
    EXPECT_EQ(noFile.err, "import: missing FILE\n" + usage);
}

}  // namespace
}  // namespace ledgora
