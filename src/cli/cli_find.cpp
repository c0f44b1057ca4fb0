// The find command: options to a search form, the program's search, rows and a count line.
#include "cli/cli_find.h"

#include <optional>

#include "cli/cli_options.h"
#include "exchange/export_rows.h"
#include "store/ledgora_doc.h"
#include "store/line_search_form.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Searches a book and prints the matching lines as journal export rows, closed by a count and a
// total. RunFind parses the options into a LineSearchForm, checks its dates and amounts, opens the
// book, resolves the names against its dictionary and passes the found lines to PrintFound. Text
// goes into the search as code page 932 and comes out as UTF-8. A search that matches nothing
// still succeeds and prints a count of 0.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const std::vector<CliOptionRule>& FindOptionRules() {
    static const std::vector<CliOptionRule> rules{{"from"}, {"to"},      {"min"},
                                                  {"max"},  {"account"}, {"description"},
                                                  {"side"}, {"text"},    {"any", false}};
    return rules;
}

std::optional<SearchSide> SideOf(const std::string& side) {
    if (side == "any") {
        return SearchSide::Any;
    }
    if (side == "debit") {
        return SearchSide::Debit;
    }
    if (side == "credit") {
        return SearchSide::Credit;
    }
    return std::nullopt;
}

// The form of the options; names and texts arrive as UTF-8 and go on as code page 932.
std::optional<LineSearchForm> FormOf(const CliOptions& options, std::string& error) {
    std::optional<SearchSide> side = SideOf(options.Get("side", "any"));
    if (!side) {
        error = "--side must be any, debit or credit";
        return std::nullopt;
    }
    // The fields are filled by position. One --side applies to both the account and the
    // description, which is why *side stands twice; dates and amounts stay as typed for
    // ReadSearchRanges to parse.
    return LineSearchForm{options.Get("from"),
                          options.Get("to"),
                          options.Get("min"),
                          options.Get("max"),
                          FromUtf8(options.Get("account")),
                          *side,
                          FromUtf8(options.Get("description")),
                          *side,
                          FromUtf8(options.Get("text")),
                          options.Has("any")};
}

// The usage fault of a date or amount the form cannot read or whose range is reversed.
std::string UsageFaultOf(const SearchFormFault& fault) {
    // Order faults are told apart by field alone: DateFrom means the dates, and another field
    // means the amounts.
    if (fault.fault == SearchFault::Order) {
        return fault.field == SearchField::DateFrom ? "--from is after --to"
                                                    : "--min is above --max";
    }
    switch (fault.field) {
        case SearchField::DateFrom:
            return "--from must be a date YYYY-MM-DD";
        case SearchField::DateTo:
            return "--to must be a date YYYY-MM-DD";
        case SearchField::AmountMin:
            return "--min must be a whole number";
        default:
            return "--max must be a whole number";
    }
}

int UsageError(const std::string& error, std::ostream& err) {
    err << "find: " << error << "\nusage: ledgora-cli " << kFindUsage << '\n';
    return kExitUsage;
}

int PrintFound(const Book& book, const std::vector<FoundLine>& found, std::ostream& out,
               std::ostream& err) {
    TextWriter rows(StreamSink(out));
    std::string utf8;
    // The rows are produced in code page 932, so this writer passes its blocks on to rows as
    // UTF-8. It reports success each time; a failure of out is picked up by rows.Finish().
    TextWriter cp932([&](std::string_view block) {
        utf8 = ToUtf8(block);
        rows.Append(utf8);
        return true;
    });
    WriteFoundLineRows(book, ExportForm::Siwaketyo, found, cp932);
    double total = 0;
    for (const FoundLine& line : found) {
        // The amount is looked up by year, month and position. Lines of 1000 and 2500 give 3500; a
        // double holds whole sums exactly up to 2^53.
        total += book.MonthLines(line.year, line.month)[line.line].amount;
    }
    // Passes the last converted rows on to rows; if this came after the append below, they would
    // land behind the count line.
    bool written = cp932.Finish();
    rows.Append(std::to_string(found.size()) + " lines, total " + AmountText(total) + "\n");
    if (!written || !rows.Finish()) {
        err << "find: the output could not be written\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

const char* const kFindUsage =
    "find FILE [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--min N] [--max N] [--account NAME] "
    "[--description NAME] [--side any|debit|credit] [--text STR] [--any]";

int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            Prompter& prompter) {
    std::string error;
    std::optional<CliOptions> options = ParseCliOptions(args, FindOptionRules(), error);
    std::optional<LineSearchForm> form = options ? FormOf(*options, error) : std::nullopt;
    if (!form) {
        return UsageError(error, err);
    }
    // Dates and amounts are checked before the file is read, as any usage fault is.
    LineSearchConditions ranges;
    // Only the fault matters here; ranges is not used again, as ConditionsOfForm builds the full
    // conditions from the same form.
    if (std::optional<SearchFormFault> fault = ReadSearchRanges(*form, ranges)) {
        return UsageError(UsageFaultOf(*fault), err);
    }
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(options->file, prompter)) {
        return kExitFailed;
    }
    const Book& book = doc.GetBook();
    // Names need the book's dictionary, so this step waits for the open, and a fault found here
    // gives exit code 1 without the usage line.
    auto conditions = ConditionsOfForm(book.GetDic(), *form);
    if (const auto* fault = std::get_if<SearchFormFault>(&conditions)) {
        err << "find: " << ToUtf8(fault->message) << '\n';
        return kExitFailed;
    }
    return PrintFound(book, FindLines(book, std::get<LineSearchConditions>(conditions)), out, err);
}

}  // namespace ledgora
