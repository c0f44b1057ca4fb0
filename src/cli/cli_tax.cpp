// ledgora-cli tax: options to the report's period and settings, then its rows or its pages.
#include "cli/cli_tax.h"

#include <optional>

#include "aggregation/siwaketyo_check.h"
#include "cli/cli_options.h"
#include "output/page_setup.h"
#include "print/array_print.h"
#include "print/my_print_array.h"
#include "store/ledgora_doc.h"
#include "tax/syohizei_print.h"
#include "tax/syohizei_report.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {

// Turns the arguments of one tax command into a checked request, builds the report from the opened
// book and sends it to one output, text or pages. RunTax sets the order: the arguments are read
// before the document is opened, and the journal check has to pass before the report is built. The
// method and business type come from the dictionary unless the request overrides them. Faults in
// the arguments leave with 2, those found afterwards with 1.
const char* const kTaxUsage =
    "tax FILE --year Y --month M [--method general|simplified|special] [--business-type 1..6]"
    " (--text | --pdf OUT)";

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct TaxRequest {
    CliOptions options;
    int year = 0;
    int month = 0;
    bool text = false;
};

int UsageError(const std::string& error, std::ostream& err) {
    err << "tax: " << error << "\nusage: ledgora-cli " << kTaxUsage << '\n';
    return kExitUsage;
}

// Matches the whole word in lower case, so "General" gives nullopt, which RequestOf turns into a
// usage error.
std::optional<KazeiHosiki> HosikiOf(const std::string& text) {
    if (text == "general") {
        return KazeiHosiki::Gensoku;
    }
    if (text == "simplified") {
        return KazeiHosiki::Kani;
    }
    if (text == "special") {
        return KazeiHosiki::NiwariTokurei;
    }
    return std::nullopt;
}

// The options with the --text flag taken out.
std::vector<std::string> OptionArgs(const std::vector<std::string>& args, bool& text) {
    std::vector<std::string> rest;
    for (const std::string& arg : args) {
        // Only the first --text is taken out. A repeated one stays in the list and goes on to
        // ParseCliOptions, which is not given that name.
        if (arg == "--text" && !text) {
            text = true;
        } else {
            rest.push_back(arg);
        }
    }
    return rest;
}

// Gives a request only when every check has passed; otherwise nullopt, with the reason for the
// usage message in error.
std::optional<TaxRequest> RequestOf(const std::vector<std::string>& args, std::string& error) {
    TaxRequest request;
    std::optional<CliOptions> options = ParseCliOptions(
        OptionArgs(args, request.text), {"year", "month", "method", "business-type", "pdf"}, error);
    if (!options) {
        return std::nullopt;
    }
    // The numbers are parsed before the checks below, so a value out of range, such as month 13,
    // ends in the same message as a missing one.
    std::optional<int> year = ParseCliNumber(options->Get("year"), 1, 9999);
    std::optional<int> month = ParseCliNumber(options->Get("month"), 1, 12);
    if (!year) {
        error = "--year Y (1..9999) is required";
    } else if (!month) {
        error = "--month M (1..12) is required";
    } else if (options->Has("method") && !HosikiOf(options->Get("method"))) {
        error = "--method must be general, simplified or special";
    } else if (options->Has("business-type") &&
               !ParseCliNumber(options->Get("business-type"), kJigyoKubunMin, kJigyoKubunMax)) {
        // Equal flags mean both outputs or neither: --text with --pdf compares true with true, and
        // no output option compares false with false. Exactly one of them makes the two differ.
        error = "--business-type must be 1..6";
    } else if (request.text == options->Has("pdf")) {
        error = "give one of --pdf OUT and --text";
    } else {
        request.options = *options;
        request.year = *year;
        request.month = *month;
        return request;
    }
    return std::nullopt;
}

// Changes a local copy of the document's settings, so the dictionary keeps its own. The optionals
// are dereferenced unchecked because RequestOf has already parsed the same texts with the same
// bounds; a change to the checks there has to be matched here.
SyohizeiSettings SettingsOf(const TaxRequest& request, const Dic& dic) {
    SyohizeiSettings settings = ReadSyohizeiSettings(dic);
    if (request.options.Has("method")) {
        settings.hosiki = *HosikiOf(request.options.Get("method"));
    }
    if (request.options.Has("business-type")) {
        settings.jigyoKubun =
            *ParseCliNumber(request.options.Get("business-type"), kJigyoKubunMin, kJigyoKubunMax);
    }
    return settings;
}

void WriteText(const SyohizeiReport& report, std::ostream& out) {
    out << ToUtf8(SyohizeiReportTitle()) << '\n'
        << ToUtf8(report.periodText) << '\n'
        << ToUtf8(report.hosikiText) << '\n';
    for (const SyohizeiRow& row : report.rows) {
        out << ToUtf8(row.label);
        // A row without an amount ends after its label, with no tab, so a reader of the output can
        // tell it from a row whose amount is zero.
        if (row.hasAmount) {
            out << '\t' << AmountText(row.amount);
        }
        out << '\n';
    }
}

}  // namespace

int RunTax(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           Prompter& prompter, const PdfWriter& writePdf) {
    std::string error;
    std::optional<TaxRequest> request = RequestOf(args, error);
    if (!request) {
        return UsageError(error, err);
    }
    // Tested before the document is opened, so a program without a PDF writer stops here without
    // reading the book. Text output needs no writer and passes.
    if (!request->text && !writePdf) {
        err << "tax: --pdf is not available in this build\n";
        return kExitFailed;
    }
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(request->options.file, prompter)) {
        return kExitFailed;
    }
    Book& book = doc.GetBook();
    book.SetSyukeiSequence();
    if (!CheckSiwaketyo(book, prompter)) {
        return kExitFailed;
    }
    const Dic& dic = book.GetDic();
    SyohizeiReport report = BuildSyohizeiReport(
        book, SyohizeiPeriod(dic, request->year, request->month), SettingsOf(*request, dic));
    if (request->text) {
        WriteText(report, out);
        return kExitOk;
    }
    CMyPrintArray array;
    FillSyohizeiPrint(report, array);
    PageSetupValues setup = ReadPageSetup(dic);
    ArrayPrint document(array, setup.company);
    // The string that held the usage error is reused for the writer's message, which is printed
    // without the synopsis because the arguments were fine.
    if (!writePdf(document, MarginsOf(setup), request->options.Get("pdf"),
                  PdfInfoOf(document, request->options.file), error)) {
        err << "tax: " << error << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace ledgora
