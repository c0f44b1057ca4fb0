// The program's command line: one optional data file and --month, with --help and --version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

#include "store/fiscal_period.h"

namespace ledgora {

struct ProgramOptions {
    std::optional<std::string> file;
    // The month the first window of the file opened at start shows, instead of today's.
    std::optional<YearMonth> month;
};

// What the program prints instead of starting: help and version on standard output with 0,
// a usage error on standard error with 2.
struct CommandLineAnswer {
    QString text;
    bool isError = false;
    int exitCode = 0;
};

// The words of the command line as the program received them.
QStringList ArgumentWords(int argc, char** argv);

// The answer given before the window system starts, so that help, version and usage errors
// need no display: nothing when the program is to run, or when a word with a single dash may
// be one of the window system's own options, which it takes out first.
std::optional<CommandLineAnswer> EarlyAnswer(const QStringList& arguments);

// The whole command line, once the window system has taken its own options from it.
std::variant<ProgramOptions, CommandLineAnswer> ParseProgramCommandLine(
    const QStringList& arguments);

// Prints the answer where it belongs; the exit code.
int PrintAnswer(const CommandLineAnswer& answer);

}  // namespace ledgora
