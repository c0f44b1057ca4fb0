// Command dispatch of ledgora-cli: new, resave, check, dump, report and export.
#include "cli/cli_commands.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "cli/book_dump.h"
#include "cli/cli_export.h"
#include "cli/cli_report.h"
#include "cli/stream_prompter.h"
#include "platform/fatal.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Ends a command after a fatal diagnostic has been written.
struct FatalStop {};

// Fatal diagnostics write their messages to the error stream and end the command with 1.
class FatalToStream {
public:
    explicit FatalToStream(std::ostream& err)
        : previous_(SetFatalHandler([&err](const std::vector<std::string>& messages) {
              for (const std::string& message : messages) {
                  err << ToUtf8(message) << '\n';
              }
              throw FatalStop{};
          })) {}
    ~FatalToStream() { SetFatalHandler(std::move(previous_)); }
    FatalToStream(const FatalToStream&) = delete;
    FatalToStream& operator=(const FatalToStream&) = delete;

private:
    FatalHandler previous_;
};

struct Context {
    const std::vector<std::string>& args;
    std::ostream& out;
    std::ostream& err;
    StreamPrompter prompter;
};

int SaveTo(CLedgoraDoc& doc, const std::string& path, Context& context) {
    return doc.OnSaveDocument(path, context.prompter) ? kExitOk : kExitFailed;
}

int CommandNew(Context& context) {
    CLedgoraDoc doc;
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
    doc.GetBook().SetSyukeiSequence();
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

int CommandReport(Context& context) {
    return RunReport(context.args, context.out, context.err, context.prompter);
}

struct Command {
    std::size_t argumentCount;
    std::function<int(Context&)> run;
    const char* usage;
};

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"new", {1, CommandNew, "new FILE"}},
        {"resave", {2, CommandResave, "resave IN OUT"}},
        {"check", {1, CommandCheck, "check FILE"}},
        {"dump", {1, CommandDump, "dump FILE"}},
        {"report", {kOwnArguments, CommandReport, kReportUsage}},
        {"export", {kOwnArguments, CommandExport, kExportUsage}},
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

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        return Usage(err);
    }
    auto found = Commands().find(args[0]);
    if (found == Commands().end() || (found->second.argumentCount != kOwnArguments &&
                                      args.size() != found->second.argumentCount + 1)) {
        return Usage(err);
    }
    Context context{args, out, err, StreamPrompter(err)};
    FatalToStream fatalToStream(err);
    try {
        return found->second.run(context);
    } catch (const FatalStop&) {
        return kExitFailed;
    }
}

}  // namespace ledgora
