// The program's command line: the file, --month, help, version and usage errors.
#include <gtest/gtest.h>

#include "app/program_options.h"

namespace ledgora {
namespace {

// Feeds lists of words to the command line parser and checks which of two results comes out:
// ProgramOptions with the file and month, or a CommandLineAnswer with a text and an exit code.
// EarlyAnswer gets the same words and gives nothing when there is no reason to stop before the
// window opens. Each list begins with the program's name, which is not taken for the file.
TEST(ProgramOptions, FileAndMonthInEitherSpelling) {
    struct Case {
        QStringList words;
        std::optional<std::string> file;
        std::optional<YearMonth> month;
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"a.ldg"}, "a.ldg", std::nullopt},
        {{"\"/a b/c.ldg\""}, "/a b/c.ldg", std::nullopt},
        {{"--month", "2026-11", "a.ldg"}, "a.ldg", YearMonth{2026, 11}},
        {{"a.ldg", "--month=2026-03"}, "a.ldg", YearMonth{2026, 3}},
        {{"--month", "1-1"}, std::nullopt, YearMonth{1, 1}},
        {{"--", "--month"}, "--month", std::nullopt},
    };
    for (const Case& c : cases) {
        auto parsed = ParseProgramCommandLine(QStringList{"ledgora"} + c.words);
        // get_if gives null when the parse ended in an answer, and the check below then stops the
        // test before options is used.
        auto* options = std::get_if<ProgramOptions>(&parsed);
        ASSERT_NE(options, nullptr) << c.words.join(' ').toStdString();
        EXPECT_EQ(options->file, c.file) << c.words.join(' ').toStdString();
        EXPECT_EQ(options->month, c.month) << c.words.join(' ').toStdString();
        EXPECT_FALSE(EarlyAnswer(QStringList{"ledgora"} + c.words).has_value());
    }
}

TEST(ProgramOptions, HelpVersionAndUsageErrorsAreAnsweredWithoutTheWindowSystem) {
    const std::string tryHelp = "\nTry 'ledgora --help' for more information.\n";
    // Qt's own parts of the texts follow the program's language; the rest is the program's.
    struct Case {
        QStringList words;
        bool isError;
        std::string part;
    } cases[] = {
        {{"--help"}, false, "--month <MONTH>  Show MONTH (YYYY-MM) of the file's books"},
        {{"-h", "--bogus"}, false, " [FILE]\n"},
        {{"a.ldg", "--version"}, false, "ledgora " LEDGORA_VERSION "\n"},
        {{"--bogus"}, true, "bogus"},
        {{"--month"}, true, "--month"},
        {{"--month", "2026-13"},
         true,
         "ledgora: --month needs YYYY-MM, a year 1..9999 and a month 1..12" + tryHelp},
        {{"a.ldg", "b.ldg"}, true, "ledgora: one data file at most, not 2" + tryHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        std::optional<CommandLineAnswer> answer = EarlyAnswer(QStringList{"ledgora"} + c.words);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->isError, c.isError);
        // Help and version end with 0, a usage error with 2. In "-h --bogus" help wins and the
        // unknown word is not reported.
        EXPECT_EQ(answer->exitCode, c.isError ? 2 : 0);
        std::string text = answer->text.toStdString();
        EXPECT_NE(text.find(c.part), std::string::npos) << text;
        if (c.isError) {
            EXPECT_TRUE(text.starts_with("ledgora: ") && text.ends_with(tryHelp)) << text;
        }
    }
    // A word with one dash may be the window system's own option; it sees the words first.
    EXPECT_FALSE(EarlyAnswer({"ledgora", "-platform", "offscreen"}).has_value());
    // The full parser does answer these words, so it may run only after the window system has
    // taken out its own options.
    auto parsed = ParseProgramCommandLine({"ledgora", "-platform", "offscreen"});
    EXPECT_TRUE(std::holds_alternative<CommandLineAnswer>(parsed));
}

}  // namespace
}  // namespace ledgora
