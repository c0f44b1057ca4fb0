// ledgora-cli commands: new, resave, check and dump, with their outputs and exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "archive/archive_writer.h"
#include "cli/cli_run.h"
#include "store/backup_files.h"
#include "store/book.h"
#include "store/document_file.h"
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

// A new document's file carries the data mark, so opening it changes nothing.
TEST(Cli, NewThenDumpShowsTheBuiltInDictionaryWithTheDataMark) {
    TempDir dir;
    std::string path = dir.File("new.ldg");
    ASSERT_EQ(RunCommand({"new", path}).exitCode, 0);
    // The exact size pins the bytes of an empty document, so a change to the built-in dictionary,
    // the default settings or the file layout shows up here first.
    EXPECT_EQ(ReadFileBytes(path).size(), 594u);
    CliRun dump = RunCommand({"dump", path});
    EXPECT_EQ(dump.exitCode, 0);
    // These fifteen values are settings 0 to 14. The loop appends zeros for 15 to 99, so the final
    // ",4" in the expected text lands at index 100.
    std::string numeric = "31,12,0,0,0,0,1,0,1,0,0,1,0,0,0";
    for (int index = 15; index < 100; ++index) {
        numeric += ",0";
    }
    // Position in "codes" is the code itself: ten built-in entries, 0 to 9. The 9 in the shown
    // list of entry 2 therefore refers to the last one, ※.
    EXPECT_EQ(dump.out,
              "{\"years\":[],\"codes\":["
              "{\"name\":\"\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"科目辞書\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"摘要辞書\",\"class\":0,\"parent\":0,\"shown\":[9],\"renso\":\"\"},"
              "{\"name\":\"純損益\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"資本金\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"前期繰越\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"残高\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"損益\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"諸口\",\"class\":0,\"parent\":0,\"shown\":[],\"renso\":\"\"},"
              "{\"name\":\"※\",\"class\":6,\"parent\":0,\"shown\":[],\"renso\":\"\"}],"
              "\"numeric\":[" +
                  numeric + ",4],\"text\":[]}\n");
}

// Codes and dates are expected as stored numbers, not as names or formatted dates. The date 3/15
// comes out as 3 × 256 + 15 = 783, the last number of the line, while the amount 1500 comes first.
// Month 3 is the third of the twelve arrays.
TEST(Cli, DumpShowsLinesWithTheirRawNumbers) {
    TempDir dir;
    Book book;
    book.InsertLineAt(2004, 3, 0, LineRecord::MakeDate(3, 15));
    book.SetAt(2004, 3, 0, kColDebitKamoku, 9);
    book.SetAt(2004, 3, 0, kColCreditTekiyo, 9);
    book.SetAmountAt(2004, 3, 0, 1500);
    WriteFileBytes(dir.File("line.ldg"), BookFileBytes(book));
    std::string out = RunCommand({"dump", dir.File("line.ldg")}).out;
    // Cutting before "codes" leaves just the years, so this test doesn't depend on the dictionary
    // or the settings.
    EXPECT_EQ(out.substr(0, out.find("\"codes\"")),
              "{\"years\":[{\"year\":2004,\"months\":[[],[],[[1500,9,0,0,9,783]],"
              "[],[],[],[],[],[],[],[],[]]}],");
}

TEST(Cli, CheckReportsFormatErrorsAndBrokenDictionaries) {
    TempDir dir;
    Book broken;  // a classed item that neither root list shows
    // The built-in codes end at 9, so the appended one is 10, which is the "Code=10" of the
    // expected message.
    int code = broken.GetDic().AppendCode();
    broken.GetDic().SetAtStringByCode(code, "現金"_j);
    broken.GetDic().SetAtSignedClassByCode(code, kClassAsset);
    WriteFileBytes(dir.File("broken.ldg"), BookFileBytes(broken));
    // A valid file cut to its first 30 bytes fails while being read and gives only the general
    // format message. The broken dictionary gives its specific message first and then the general
    // one.
    WriteFileBytes(dir.File("cut.ldg"), BookFileBytes(Book()).substr(0, 30));
    WriteFileBytes(dir.File("good.ldg"), BookFileBytes(Book()));

    struct Case {
        const char* file;
        int exitCode;
        const char* err;
    } cases[] = {
        {"good.ldg", 0, ""},
        {"cut.ldg", 1, "予期しないﾌｧｲﾙ形式です。\n"},
        {"broken.ldg", 1,
         "Book:SetSyukeiSequence:MissingKamokuOrHozyo\nCode=10\n予期しないﾌｧｲﾙ形式です。\n"},
    };
    for (const Case& c : cases) {
        CliRun run = RunCommand({"check", dir.File(c.file)});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.file;
        EXPECT_EQ(run.err, c.err) << c.file;
    }
    // An unreadable file ends dump with 1 as well, not with the 2 of a usage error.
    EXPECT_EQ(RunCommand({"dump", dir.File("cut.ldg")}).exitCode, 1);
}

TEST(Cli, OutputThatCannotBeWrittenEndsWithOne) {
    TempDir dir;
    std::string path = dir.File("new.ldg");
    ASSERT_EQ(RunCommand({"new", path}).exitCode, 0);
    for (const char* command : {"dump", "report"}) {
        // RunCommand makes its own streams, so RunCli is called directly to pass one that has
        // already failed. The document itself is valid, which leaves the output as the only cause
        // of the error.
        std::ostringstream out;
        out.setstate(std::ios::badbit);
        std::ostringstream err;
        EXPECT_EQ(RunCli({command, path}, out, err), 1) << command;
        EXPECT_EQ(err.str(), std::string(command) + ": the output could not be written\n");
    }
}

TEST(Cli, ResaveKeepsBytesAndUsageErrorsExitWithTwo) {
    TempDir dir;
    Book book;
    // Arbitrary values in a numeric and a text setting show that resave carries them through
    // unchanged.
    book.GetDic().SetSetting(40, 7);
    book.GetDic().SetStringSetting(3, "reserved");
    // The mark keeps opening from changing the book, which the byte comparison below relies on.
    book.GetDic().SetSetting(kSettingDataMark, kDataMarkRenso);
    std::string bytes = BookFileBytes(book);
    WriteFileBytes(dir.File("in.ldg"), bytes);
    ASSERT_EQ(RunCommand({"resave", dir.File("in.ldg"), dir.File("out.ldg")}).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(dir.File("out.ldg")), bytes);
    // Replacing a data file keeps it as a backup, unless told not to.
    EXPECT_TRUE(ListBackups(dir.File("out.ldg")).empty());
    ASSERT_EQ(RunCommand({"resave", dir.File("in.ldg"), dir.File("out.ldg")}).exitCode, 0);
    EXPECT_EQ(ListBackups(dir.File("out.ldg")).size(), 1u);
    ASSERT_EQ(
        RunCommand({"resave", "--no-backup", dir.File("in.ldg"), dir.File("out.ldg")}).exitCode, 0);
    // Still one: the option adds no second backup and leaves the earlier one in place.
    EXPECT_EQ(ListBackups(dir.File("out.ldg")).size(), 1u);
    // A usage error says what is wrong before it lists the commands.
    struct Case {
        // The arguments start at the command, without a program name, so an empty list means no
        // command was given. The named files don't exist, so these errors must come from the
        // arguments alone.
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{}, "missing COMMAND"},
        {{"dump"}, "dump: missing FILE"},
        {{"resave", "a.ldg"}, "resave: missing OUT"},
        {{"check", "a.ldg", "b.ldg"}, "check: unexpected argument b.ldg"},
        {{"frobnicate", "x"}, "unknown command frobnicate"},
        {{"--bogus"}, "unknown command --bogus"},
    };
    for (const Case& c : cases) {
        CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.firstLine;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
        // The leading line break requires the usage list to start on a line of its own after the
        // message.
        EXPECT_TRUE(run.err.find("\nusage:\n  ledgora-cli check FILE\n") != std::string::npos)
            << run.err;
    }
}

TEST(Cli, HelpAndVersionGoToStandardOutputWithExitZero) {
    CliRun help = RunCommand({"--help"});
    // The short and long forms must print identical text, so the checks below on the long form
    // cover both.
    EXPECT_EQ(RunCommand({"-h"}).out, help.out);
    EXPECT_NE(help.out.find("\n  -h, --help     display this help and exit\n"
                            "  -V, --version  output version information and exit\n"),
              std::string::npos);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: ledgora-cli COMMAND FILE [OPTIONS]\n")) << help.out;
    EXPECT_NE(
        help.out.find("\n  resave IN OUT [--no-backup]\n      open IN as the program does and save "
                      "it as OUT, keeping the replaced OUT as a backup\n"),
        std::string::npos);
    EXPECT_NE(help.out.find("--name value or --name=value"), std::string::npos);
    CliRun version = RunCommand({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // LEDGORA_VERSION must be a string literal, because it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(version.out, "ledgora-cli " LEDGORA_VERSION "\n");
    EXPECT_EQ(RunCommand({"-V"}).out, version.out);
}

}  // namespace
}  // namespace ledgora
