// The export command: options to an export request, then the program's build and writer.
#include "cli/cli_export.h"

#include <optional>

#include "cli/cli_options.h"
#include "dic/book_settings.h"
#include "exchange/export_checks.h"
#include "exchange/export_file_writer.h"
#include "exchange/text_export.h"
#include "platform/clock.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Writes one text export of a book to a named file and prints the name the program would propose
// for it. RunExport parses the options, RequestOf turns them into an ExportRequest, and only then
// is the book opened; the amounts are checked before the output file is opened. Wrong options give
// exit code 2 with the usage line, while a failed open, check or write gives 1.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

std::optional<ExportKind> KindOf(const std::string& period) {
    if (period == "month") {
        return ExportKind::Month;
    }
    if (period == "year") {
        return ExportKind::Year;
    }
    if (period == "all") {
        return ExportKind::All;
    }
    return std::nullopt;
}

std::optional<ExportForm> FormOf(const std::string& form) {
    if (form == "journal") {
        return ExportForm::Siwaketyo;
    }
    if (form == "cash") {
        return ExportForm::Suitotyo;
    }
    return std::nullopt;
}

// The request of the options, the form left to the book when not given; error names the
// first option that does not fit.
std::optional<ExportRequest> RequestOf(const CliOptions& options, std::string& error) {
    CalendarDate today = SystemClock().Today();
    // The period has no default here, unlike year, month and form. Year and month are checked
    // whatever the period is, so --period year --month 13 is refused.
    std::optional<ExportKind> kind = KindOf(options.Get("period"));
    std::optional<int> year =
        ParseCliNumber(options.Get("year", std::to_string(today.year)), 1, 9999);
    std::optional<int> month =
        ParseCliNumber(options.Get("month", std::to_string(today.month)), 1, 12);
    std::optional<ExportForm> form = FormOf(options.Get("form", "journal"));
    if (!kind) {
        error = "--period must be month, year or all";
    } else if (!year) {
        error = "--year must be 1..9999";
    } else if (!month) {
        error = "--month must be 1..12";
    } else if (!form) {
        error = "--form must be journal or cash";
    } else if (!options.Has("out")) {
        error = "missing --out";
    } else {
        // Reached only when all four optionals hold a value, so each can be dereferenced.
        return ExportRequest{*kind, *year, *month, *form};
    }
    return std::nullopt;
}

int UsageError(const std::string& error, std::ostream& err) {
    err << "export: " << error << "\nusage: ledgora-cli " << kExportUsage << '\n';
    return kExitUsage;
}

}  // namespace

const char* const kExportUsage =
    "export FILE --period month|year|all [--year Y] [--month M] [--form journal|cash] --out OUT";

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              Prompter& prompter) {
    std::string error;
    std::optional<CliOptions> options =
        ParseCliOptions(args, {"period", "year", "month", "form", "out"}, error);
    if (!options) {
        return UsageError(error, err);
    }
    std::optional<ExportRequest> request = RequestOf(*options, error);
    if (!request) {
        return UsageError(error, err);
    }
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(options->file, prompter)) {
        return kExitFailed;
    }
    // When --form is absent, the journal form from RequestOf is only a placeholder; the book's own
    // setting can be read only once the document is open.
    if (!options->Has("form")) {
        request->form =
            ExportFormOfSetting(BookSettings(doc.GetBook().GetDic()).Get(Setting::SuitotyoForm));
    }
    const Book& book = doc.GetBook();
    // Checked before the writer opens OUT, so a refused export leaves an existing file there as it
    // was.
    if (!CheckExportAmounts(book, *request, prompter)) {
        return kExitFailed;
    }
    ExportFileWriter writer;
    // The || stops at the first failure, so no rows are built when OUT cannot be opened, and the
    // name is printed only after both steps succeed.
    if (!writer.Open(options->Get("out"), prompter) ||
        !writer.Write([&](TextWriter& rows) { WriteExport(book, *request, rows); }, prompter)) {
        return kExitFailed;
    }
    out << ToUtf8(ExportProposedName(book, *request)) << '\n';
    return kExitOk;
}

}  // namespace ledgora
