// Reading the program's command line with QCommandLineParser.
#include "app/program_options.h"

#include <QCommandLineParser>
#include <cstdio>

#include "app/qt_text.h"
#include "shell/command_line.h"

namespace ledgora {
namespace {

// Turns the argument words into either options to run with or a text to print with its exit code.
// InformationRequest reads the words first, so help and version win over errors elsewhere on the
// line; a second Parser then reads the file and the month. EarlyAnswer goes through the same parse
// but holds some errors back, so a caller that gets nothing from it has to parse again for the
// options or the final error.
constexpr int kExitUsage = 2;
const char* const kProgram = "ledgora";

// The parser with the program's options; "-name" reads as a long option, as the window
// system's own options are written.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, "Display this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Output version information and exit."};
    // The last argument names a value, which makes this option expect one; help and version name
    // none and are plain switches.
    QCommandLineOption month{"month",
                             "Show MONTH (YYYY-MM) of the file's books in its first window "
                             "instead of the current month.",
                             "MONTH"};

    Parser() {
        // Without this mode Qt would read "-month" as the bundled short options m, o, n, t and h.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            "Double-entry bookkeeping in Japanese: opens FILE, or else the most recently used "
            "data file, in the book window.");
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(month);
        parser.addPositionalArgument("FILE", "The data file (.ldg) to open.", "[FILE]");
    }

    QString HelpText() const {
        QString text = parser.helpText();
        // While no application object exists, Qt's help text carries this placeholder instead of a
        // program name.
        text.replace("<executable_name>", kProgram);
        return text;
    }
};

CommandLineAnswer UsageError(const QString& message) {
    return {QString("%1: %2\nTry '%1 --help' for more information.\n").arg(kProgram, message), true,
            kExitUsage};
}

// --help or --version anywhere among the words.
std::optional<CommandLineAnswer> InformationRequest(const QStringList& arguments) {
    Parser reading;
    // The result of parse is not needed: options it recognised stay set even when another word is
    // wrong, so "--bogus --help" still gives the help.
    reading.parser.parse(arguments);
    if (reading.parser.isSet(reading.help)) {
        return CommandLineAnswer{reading.HelpText(), false, 0};
    }
    if (reading.parser.isSet(reading.version)) {
        return CommandLineAnswer{QString("%1 %2\n").arg(kProgram, LEDGORA_VERSION), false, 0};
    }
    return std::nullopt;
}

bool HasSingleDashWord(const QStringList& arguments) {
    // Word 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == "--") {
            break;
        }
        // "-style" and "-month" count, "--month" does not, and neither does a lone "-", which Qt
        // reads as a positional argument.
        if (word.size() > 1 && word.startsWith('-') && !word.startsWith("--")) {
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList ArgumentWords(int argc, char** argv) {
    QStringList words;
    for (int i = 0; i < argc; ++i) {
        words.push_back(QString::fromLocal8Bit(argv[i]));
    }
    return words;
}

std::optional<CommandLineAnswer> EarlyAnswer(const QStringList& arguments) {
    auto parsed = ParseProgramCommandLine(arguments);
    auto* answer = std::get_if<CommandLineAnswer>(&parsed);
    // With "-style fusion" the parse fails on an unknown option, yet the error is held back
    // because of the single dash. Help and version are not errors, so they are answered even
    // beside such a word.
    if (answer == nullptr || (answer->isError && HasSingleDashWord(arguments))) {
        return std::nullopt;
    }
    return *answer;
}

std::variant<ProgramOptions, CommandLineAnswer> ParseProgramCommandLine(
    const QStringList& arguments) {
    if (std::optional<CommandLineAnswer> answer = InformationRequest(arguments)) {
        return *answer;
    }
    Parser reading;
    if (!reading.parser.parse(arguments)) {
        return UsageError(reading.parser.errorText());
    }
    QStringList files = reading.parser.positionalArguments();
    if (files.size() > 1) {
        return UsageError(QString("one data file at most, not %1").arg(files.size()));
    }
    ProgramOptions options;
    if (!files.isEmpty()) {
        options.file = CommandLineFile({QStringToPath(files.front())});
    }
    if (reading.parser.isSet(reading.month)) {
        options.month = ParseMonthOption(reading.parser.value(reading.month).toStdString());
        if (!options.month) {
            return UsageError("--month needs YYYY-MM, a year 1..9999 and a month 1..12");
        }
    }
    return options;
}

int PrintAnswer(const CommandLineAnswer& answer) {
    // The temporary byte array lives until fputs returns, so the pointer into it stays valid for
    // the call.
    std::fputs(answer.text.toLocal8Bit().constData(), answer.isError ? stderr : stdout);
    return answer.exitCode;
}

}  // namespace ledgora
