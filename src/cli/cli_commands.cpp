// Command dispatch of ledgora-cli: new, resave, check, dump, report, export, find, import,
// print and tax.
#include "cli/cli_commands.h"

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "cli/book_dump.h"
#include "cli/cli_check_notes.h"
#include "cli/cli_export.h"
#include "cli/cli_find.h"
#include "cli/cli_import.h"
#include "cli/cli_report.h"
#include "cli/cli_tax.h"
#include "cli/stream_prompter.h"
#include "platform/fatal.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Turns the argument list into one command run and an exit code. RunCli answers the help and
// version flags, looks args[0] up in the Commands table, takes out the backup flag and checks the
// count of fixed arguments, then hands a Context to the command's run function. The commands
// either open or create a CLedgoraDoc and work on its book, or pass the arguments on to a Run
// function that parses them itself. A fatal diagnostic during a command becomes a message on err
// and a FatalStop, which RunCli turns into exit code 1.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Ends a command after a fatal diagnostic has been written.
struct FatalStop {};

// Fatal diagnostics write their messages to the error stream and end the command with 1.
class FatalToStream {
public:
    // The handler keeps err by reference, so the stream has to outlive this object.
    // SetFatalHandler hands back the handler that was in force, which the destructor puts back.
    explicit FatalToStream(std::ostream& err)
        : previous_(SetFatalHandler([&err](const std::vector<std::string>& messages) {
              for (const std::string& message : messages) {
                  err << ToUtf8(message) << '\n';
              }
              // Leaves the failing code by unwinding, so the command's document is destroyed and
              // no later step, such as the save, runs.
              throw FatalStop{};
          })) {}
    ~FatalToStream() { SetFatalHandler(std::move(previous_)); }
    FatalToStream(const FatalToStream&) = delete;
    FatalToStream& operator=(const FatalToStream&) = delete;

private:
    FatalHandler previous_;
};

// Holds references to the arguments, the streams and the platform, so it has to be used within the
// RunCli call that builds it. args[0] is the command's name, so args[1] is its first argument.
struct Context {
    const std::vector<std::string>& args;
    std::ostream& out;
    std::ostream& err;
    StreamPrompter prompter;
    const CliPlatform& platform;
    bool noBackup = false;  // --no-backup: a replaced data file is not kept
};

// The flag of the commands that replace a data file, taken out before their arguments are read.
constexpr const char* kNoBackupFlag = "--no-backup";

// OnSaveDocument takes no backup argument, so the count has to be set on the document before the
// save.
int SaveTo(CLedgoraDoc& doc, const std::string& path, Context& context) {
    doc.SetBackupCount(context.noBackup ? 0 : kDefaultBackupCount);
    return doc.OnSaveDocument(path, context.prompter) ? kExitOk : kExitFailed;
}

int CommandNew(Context& context) {
    CLedgoraDoc doc;
    // The new command is not marked replacesDataFile, so noBackup is false here and the save runs
    // with the default backup count.
    return SaveTo(doc, context.args[1], context);
}

int CommandResave(Context& context) {
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(context.args[1], context.prompter)) {
        return kExitFailed;
    }
    return SaveTo(doc, context.args[2], context);
}

int CommandCheck(Context& context) {
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(context.args[1], context.prompter)) {
        return kExitFailed;
    }
    // Changes the book in memory only, as the document is not saved afterwards. Ignored settings
    // are printed as notes and leave the exit code at 0.
    doc.GetBook().SetSyukeiSequence();
    WriteTaxSettingNotes(doc.GetBook().GetDic(), context.out);
    return kExitOk;
}

int CommandDump(Context& context) {
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(context.args[1], context.prompter)) {
        return kExitFailed;
    }
    TextWriter json(StreamSink(context.out));
    WriteBookJson(doc.GetBook(), json);
    json.Append('\n');
    // A failed write shows here, so the exit code depends on Finish and not on WriteBookJson.
    if (!json.Finish()) {
        context.err << "dump: the output could not be written\n";
        return kExitFailed;
    }
    return kExitOk;
}

// The argument count of a command that checks its own arguments and options.
constexpr std::size_t kOwnArguments = static_cast<std::size_t>(-1);

int CommandExport(Context& context) {
    return RunExport(context.args, context.out, context.err, context.prompter);
}

int CommandFind(Context& context) {
    return RunFind(context.args, context.out, context.err, context.prompter);
}

int CommandImport(Context& context) {
    return RunImport(context.args, context.out, context.err, context.prompter, context.noBackup);
}

int CommandPrint(Context& context) {
    return RunPrint(context.args, context.out, context.err, context.prompter,
                    context.platform.writePdf);
}

int CommandTax(Context& context) {
    return RunTax(context.args, context.out, context.err, context.prompter,
                  context.platform.writePdf);
}

int CommandReport(Context& context) {
    return RunReport(context.args, context.out, context.err, context.prompter);
}

struct Command {
    std::size_t argumentCount;
    std::function<int(Context&)> run;
    const char* usage;
    const char* summary;  // for --help
    // Replaces a data file, keeping the old one as a backup unless --no-backup is given.
    bool replacesDataFile = false;
};

// The map sorts by name, so the usage and help texts list check first and tax last, whatever the
// order here. It is built on the first call and shared after that.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"new", {1, CommandNew, "new FILE", "write a new data file"}},
        {"resave",
         {2, CommandResave, "resave IN OUT [--no-backup]",
          "open IN as the program does and save it as OUT, keeping the replaced OUT as a backup",
          true}},
        {"check",
         {1, CommandCheck, "check FILE",
          "read FILE, rebuild its aggregation order and note ignored tax settings"}},
        {"dump", {1, CommandDump, "dump FILE", "print the whole book as JSON"}},
        {"report",
         {kOwnArguments, CommandReport, kReportUsage,
          "aggregate as an aggregation window does and print its table"}},
        {"export",
         {kOwnArguments, CommandExport, kExportUsage,
          "write the program's text export to OUT and print its proposed name"}},
        {"find",
         {kOwnArguments, CommandFind, kFindUsage,
          "print the lines of every year that match, then their count and total"}},
        {"import",
         {kOwnArguments, CommandImport, kImportUsage,
          "read a bank or card statement or a journal into BOOK and print what was added", true}},
        {"print",
         {kOwnArguments, CommandPrint, kPrintUsage,
          "lay out a print as the program does and write its pages or its table"}},
        {"tax",
         {kOwnArguments, CommandTax, kTaxUsage,
          "the consumption tax summary (消費税集計表) of the fiscal year holding a month"}},
    };
    return commands;
}

int Usage(std::ostream& err) {
    err << "usage:\n";
    for (const auto& [name, command] : Commands()) {
        err << "  ledgora-cli " << command.usage << '\n';
    }
    return kExitUsage;
}

// What is wrong with the words of a fixed-arity command, or empty when they fit its usage.
std::string ArgumentFault(const std::vector<std::string>& args, const Command& command) {
    // args[0] is the command itself: resave a b c gives 3 for an argumentCount of 2, and the word
    // reported is args[3], c.
    std::size_t given = args.size() - 1;
    if (given > command.argumentCount) {
        return args[0] + ": unexpected argument " + args[command.argumentCount + 1];
    }
    if (given < command.argumentCount) {
        std::istringstream words(command.usage);
        std::string word;
        // Reads one word for the command and one for each argument up to the first that is
        // missing. With resave a, given is 1, so three words are read and the last is OUT. This
        // needs a usage text that lists the arguments right after the command's name.
        for (std::size_t index = 0; index <= given + 1; ++index) {
            words >> word;
        }
        return args[0] + ": missing " + word;
    }
    return {};
}

int UsageFault(std::ostream& err, const std::string& fault) {
    err << fault << '\n';
    return Usage(err);
}

// --help: the commands and the conventions, on standard output.
int Help(std::ostream& out) {
    out << "Usage: ledgora-cli COMMAND FILE [OPTIONS]\n"
           "Reads, checks, reports and exports Ledgora data files with the program's own "
           "core.\n\nCommands:\n";
    for (const auto& [name, command] : Commands()) {
        out << "  " << command.usage << "\n      " << command.summary << '\n';
    }
    out << "\nOptions:\n"
           "  -h, --help     display this help and exit\n"
           "  -V, --version  output version information and exit\n\n"
           "Options of a command take their value as --name value or --name=value.\n"
           "Exit status: 0 done, 1 failed (with a message), 2 wrong usage.\n";
    return kExitOk;
}

int Version(std::ostream& out) {
    out << "ledgora-cli " << LEDGORA_VERSION << '\n';
    return kExitOk;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliPlatform& platform) {
    if (args.empty()) {
        return UsageFault(err, "missing COMMAND");
    }
    if (args[0] == "--help" || args[0] == "-h") {
        return Help(out);
    }
    if (args[0] == "--version" || args[0] == "-V") {
        return Version(out);
    }
    auto found = Commands().find(args[0]);
    if (found == Commands().end()) {
        return UsageFault(err, "unknown command " + args[0]);
    }
    std::vector<std::string> arguments = args;
    // Only commands marked replacesDataFile accept the flag; for check it stays in and is reported
    // as an unexpected argument. std::erase takes out each occurrence, wherever it stands, so
    // import BOOK --no-backup FILE still has FILE at args[2].
    bool noBackup = found->second.replacesDataFile && std::erase(arguments, kNoBackupFlag) > 0;
    if (found->second.argumentCount != kOwnArguments) {
        if (std::string fault = ArgumentFault(arguments, found->second); !fault.empty()) {
            return UsageFault(err, fault);
        }
    }
    Context context{arguments, out, err, StreamPrompter(err), platform, noBackup};
    // Installed outside the try, so the handler is still in place while a command unwinds and is
    // put back when RunCli returns. Exceptions other than FatalStop are not caught here.
    FatalToStream fatalToStream(err);
    try {
        return found->second.run(context);
    } catch (const FatalStop&) {
        return kExitFailed;
    }
}

}  // namespace ledgora
