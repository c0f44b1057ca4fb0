// ledgora-cli print: options to the report the output menu would build, then text or pages.
#include "cli/cli_print.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "cli/cli_options.h"
#include "cli/cli_report.h"
#include "cli/cli_screen.h"
#include "dic/book_settings.h"
#include "output/page_setup.h"
#include "output/report_builder.h"
#include "platform/clock.h"
#include "print/array_print.h"
#include "reports/statement_command.h"
#include "screen_print/syukei_screen_snapshot.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"

namespace ledgora {

const char* const kPrintUsage =
    "print book|nontaxable-sales|nontaxable-purchases|templates-explanation|templates-journal"
    "|accounts|descriptions|screen|sole-pl|sole-bs|corp-pl|corp-bs FILE [--year Y] [--month M]"
    " [--form journal|cash]"
    " (--pdf OUT | --text)\n"
    "       ledgora-cli print syukei-screen FILE [the options of report] (--pdf OUT | --text)";

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
const std::string kTextFlag = "--text";
const std::string kScreenKind = "screen";
const std::string kSyukeiScreenKind = "syukei-screen";

const std::map<std::string, ReportKind>& Kinds() {
    static const std::map<std::string, ReportKind> kinds = {
        {"book", ReportKind::YearBook},
        {"nontaxable-sales", ReportKind::HikazeiUriage},
        {"nontaxable-purchases", ReportKind::HikazeiSiire},
        {"templates-explanation", ReportKind::SiwakeSetumei},
        {"templates-journal", ReportKind::SiwakeList},
        {"accounts", ReportKind::KamokuDic},
        {"descriptions", ReportKind::TekiyoDic},
    };
    return kinds;
}

// The statements, for the fiscal year that holds the month of --year and --month.
const std::map<std::string, StatementKind>& StatementKinds() {
    static const std::map<std::string, StatementKind> kinds = {
        {"sole-pl", StatementKind::SoleProfitLoss},
        {"sole-bs", StatementKind::SoleAssetLiability},
        {"corp-pl", StatementKind::CorporateProfitLoss},
        {"corp-bs", StatementKind::CorporateBalanceSheet},
    };
    return kinds;
}

// A map's value for the key, or nothing.
template <typename Value>
std::optional<Value> Find(const std::map<std::string, Value>& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

// What the command line asks for once RequestOf has checked it. At most one of kind and statement
// is set, as the two maps share no name; when text is false, options holds "pdf".
struct PrintRequest {
    std::optional<ReportKind> kind;  // neither kind nor statement: the entry screen
    std::optional<StatementKind> statement;
    CliOptions options;
    bool text = false;
    int year = 0;
    int month = 0;
    std::optional<bool> suitotyo;  // the book's own form when not given
};

int UsageError(const std::string& error, std::ostream& err) {
    err << "print: " << error << "\nusage: ledgora-cli " << kPrintUsage << '\n';
    return kExitUsage;
}

// The options after KIND, with the --text flag taken out.
std::vector<std::string> OptionArgs(const std::vector<std::string>& args, bool& text) {
    // KIND is dropped so that FILE lands at index 1, where ParseCliOptions looks for it: "print
    // book my.dat --year 2024" becomes "print my.dat --year 2024".
    std::vector<std::string> rest{"print"};
    for (std::size_t index = 2; index < args.size(); ++index) {
        // Only the first --text is taken out, wherever it stands. A second one stays in the list
        // for the option parser, which does not know it.
        if (args[index] == kTextFlag && !text) {
            text = true;
        } else {
            rest.push_back(args[index]);
        }
    }
    return rest;
}

std::optional<PrintRequest> RequestOf(const std::vector<std::string>& args, std::string& error) {
    std::string name = args.size() > 1 ? args[1] : std::string();
    std::optional<ReportKind> kind = Find(Kinds(), name);
    std::optional<StatementKind> statement = Find(StatementKinds(), name);
    // The entry screen is in neither map, so its name is let through here and both kinds stay
    // empty, which RunPrint reads as the screen.
    if (!kind && !statement && name != kScreenKind) {
        error = args.size() > 1 ? "unknown KIND " + args[1] : "missing KIND";
        return std::nullopt;
    }
    bool text = false;
    // All four names take a value, so the flag --text must be gone before they are parsed.
    std::optional<CliOptions> options =
        ParseCliOptions(OptionArgs(args, text), {"year", "month", "form", "pdf"}, error);
    if (!options) {
        return std::nullopt;
    }
    CalendarDate today = SystemClock().Today();
    // Year and month fall back to today separately: --year 2020 alone means today's month in 2020.
    std::optional<int> year =
        ParseCliNumber(options->Get("year", std::to_string(today.year)), 1, 9999);
    std::optional<int> month =
        ParseCliNumber(options->Get("month", std::to_string(today.month)), 1, 12);
    std::string form = options->Get("form");
    if (!year) {
        error = "--year must be 1..9999";
    } else if (!month) {
        error = "--month must be 1..12";
    } else if (options->Has("form") && form != "journal" && form != "cash") {
        error = "--form must be journal or cash";
    } else if (text == options->Has("pdf")) {
        // The two conditions are equal when both outputs or neither were asked for.
        error = "give one of --pdf OUT and --text";
    } else {
        PrintRequest request{kind, statement, *options, text, *year, *month, std::nullopt};
        if (options->Has("form")) {
            // Left unset without --form, so that RunPrint can ask the opened book for its form.
            request.suitotyo = form == "cash";
        }
        return request;
    }
    return std::nullopt;
}

// Puts a tab before each cell, so an empty first yields a leading tab. The cells are converted to
// UTF-8 here, while first is added as it is and must be UTF-8 already.
std::string TabJoined(const std::string& first, const CMyPrintArray::Texts& cells) {
    std::string line = first;
    for (const std::string& cell : cells) {
        line += '\t' + ToUtf8(cell);
    }
    return line;
}

void WriteText(const CMyPrintArray& array, std::ostream& out) {
    // Each of the three texts ends its own line even when it is empty, so the lines after it keep
    // their place.
    out << ToUtf8(array.PrintTitle) << '\n'
        << ToUtf8(array.PrintTitleSuffix) << '\n'
        << ToUtf8(array.PrintNote) << '\n';
    CMyPrintArray::Texts titles;
    for (int column = 1; column <= CMyPrintArray::kColumns; ++column) {
        titles[column - 1] = array.GetAtTitle(column);
    }
    std::string heading = TabJoined("", titles);
    // Column 0 gets no title, so the tab that TabJoined put before the first title is cut off.
    out << heading.substr(1) << '\n';
    // GetUpperBound is the index of the last row, not a count, hence the inclusive test.
    for (int row = 0; row <= array.GetUpperBound(); ++row) {
        CMyPrintArray::Texts cells;
        for (int column = 1; column <= CMyPrintArray::kColumns; ++column) {
            cells[column - 1] = array.GetAtCell(row, column);
        }
        // Column 0 goes ahead of the numbered columns, so a row line has one field more than the
        // title line.
        out << TabJoined(ToUtf8(array.GetAtCell(row, 0)), cells) << '\n';
    }
}

// As from the entry screen of the month; false after the message of a refused statement.
bool BuildStatementOf(const PrintRequest& request, const Book& book, CMyPrintArray& array,
                      Prompter& prompter) {
    // The caller must have set request.statement. The state is new for each call, so nothing
    // carries over from an earlier statement.
    StatementState state;
    StatementContext context{book, kScreenKinyu, prompter, state, array};
    return BuildStatement(*request.statement, context, request.year, request.month);
}

// The table of an aggregation window with the report's parameters, as the window prints it.
int RunSyukeiScreenPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         Prompter& prompter, const PdfWriter& writePdf) {
    // The arguments are split in two: --text and --pdf OUT stay here, and the rest becomes a
    // "report" command line with FILE at index 1, which RunReportTable parses.
    std::vector<std::string> reportArgs{"report"};
    bool text = false;
    std::optional<std::string> pdf;
    for (std::size_t index = 2; index < args.size(); ++index) {
        if (args[index] == kTextFlag && !text) {
            text = true;
        } else if (args[index] == "--pdf" && !pdf && index + 1 < args.size()) {
            pdf = args[++index];
        } else {
            // A second --text or --pdf also lands here, and the report parser refuses it as
            // unexpected.
            reportArgs.push_back(args[index]);
        }
    }
    if (text == pdf.has_value()) {
        return UsageError("give one of --pdf OUT and --text", err);
    }
    // An empty writer would throw when called, so it is ruled out before the book is opened.
    if (!text && !writePdf) {
        err << "print: --pdf is not available in this build\n";
        return kExitFailed;
    }
    // RunReportTable calls this at most once, while its book, table and source are still alive,
    // and returns its exit code. That happens before this function returns, so capturing by
    // reference is enough.
    auto print = [&](const Book& book, const SyukeiTable& table, const SyukeiTableSource& source) {
        PageSetupValues setup = ReadPageSetup(book.GetDic());
        SyukeiScreenSnapshot snapshot = SnapshotOfSyukeiScreen(table, source, setup.graph);
        if (text) {
            CMyPrintArray array;
            SyukeiScreenTable(snapshot, array);
            WriteText(array, out);
            return kExitOk;
        }
        // The snapshot is given away here, so the text branch has to read it first.
        SyukeiScreenPrint document(std::move(snapshot), setup.company);
        std::string error;
        // reportArgs[1] exists by now, because RunReportTable refuses a line without FILE before
        // it calls print.
        if (!writePdf(document, MarginsOf(setup), *pdf, PdfInfoOf(document, reportArgs[1]),
                      error)) {
            err << "print: " << error << '\n';
            return kExitFailed;
        }
        return kExitOk;
    };
    return RunReportTable(reportArgs, err, prompter, print);
}

}  // namespace

// Only the last part of the data file's path goes into the PDF: "books/2024.dat" gives "2024.dat".
PdfInfo PdfInfoOf(const PrintDocument& document, const std::string& dataFile) {
    return {ToUtf8(document.DocumentTitle()), std::string("Ledgora ") + LEDGORA_VERSION,
            std::filesystem::path(dataFile).filename().string()};
}

int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             Prompter& prompter, const PdfWriter& writePdf) {
    // This kind takes the options of report, which RequestOf does not know, so it has to branch
    // off before that call.
    if (args.size() > 1 && args[1] == kSyukeiScreenKind) {
        return RunSyukeiScreenPrint(args, out, err, prompter, writePdf);
    }
    std::string error;
    std::optional<PrintRequest> request = RequestOf(args, error);
    if (!request) {
        return UsageError(error, err);
    }
    if (!request->text && !writePdf) {
        err << "print: --pdf is not available in this build\n";
        return kExitFailed;
    }
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(request->options.file, prompter)) {
        return kExitFailed;
    }
    // The window's first refresh finds the well-known codes (the template group among them).
    doc.GetBook().SetSyukeiSequence();
    const Dic& dic = doc.GetBook().GetDic();
    bool suitotyo = request->suitotyo.value_or(BookSettings(dic).IsSuitotyoForm());
    PageSetupValues setup = ReadPageSetup(dic);
    // All three branches below work on this table, and --text writes it without touching document.
    // It is declared before document and so is destroyed after it.
    CMyPrintArray array;
    std::unique_ptr<PrintDocument> document;
    if (request->statement) {
        if (!BuildStatementOf(*request, doc.GetBook(), array, prompter)) {
            return kExitFailed;
        }
        document = std::make_unique<ArrayPrint>(array, setup.company);
    } else if (request->kind) {
        BuildReport(*request->kind, doc.GetBook(),
                    {kScreenKinyu, request->year, request->month, suitotyo}, array, prompter);
        document = std::make_unique<ArrayPrint>(array, setup.company);
    } else {
        BookScreenSnapshot snapshot =
            ScreenSnapshotOf(doc, request->year, request->month, suitotyo, prompter);
        // The table is taken from the snapshot before the snapshot is moved into the print; the
        // other way round it would read a moved-from object.
        BookScreenTable(snapshot, array);
        document = std::make_unique<BookScreenPrint>(std::move(snapshot), setup.company);
    }
    if (request->text) {
        WriteText(array, out);
        return kExitOk;
    }
    // Without --text, RequestOf has made sure that --pdf was given, so the path comes from the
    // user and not from the fallback.
    if (!writePdf(*document, MarginsOf(setup), request->options.Get("pdf"),
                  PdfInfoOf(*document, request->options.file), error)) {
        err << "print: " << error << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace ledgora
