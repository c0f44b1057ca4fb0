// ledgora-cli report: options into window parameters, the aggregation run and its table text.
#include "cli/cli_report.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "aggregation/siwaketyo_check.h"
#include "aggregation/syukei.h"
#include "aggregation/syukei_opening.h"
#include "aggregation/syukei_period.h"
#include "aggregation/syukei_table.h"
#include "cli/cli_options.h"
#include "reports/statement_structure.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {

const char* const kReportUsage =
    "report FILE [--type detail|trend|ledger] [--kind pl|bs|tb] [--granularity month|year|all]"
    " [--year Y --month M] [--level1 N --level2 N] [--item1 CODE --item1-class K]"
    " [--item2 CODE --item2-class K] [--profit] [--net-worth] [--description-trend]";

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The parsed command line. Year and month stay outside the query because their defaults come from
// the book, which is opened only after parsing; SetCurrentMonth brings them in.
struct ReportOptions {
    std::string file;
    SyukeiQuery query;
    std::optional<int> year;
    std::optional<int> month;
};

// The aggregation window's opening parameters: the P&L detail of the fiscal year, accounts
// with their sub-accounts.
SyukeiQuery OpeningQuery() {
    SyukeiQuery query;
    SetOpeningSyukeiQuery(query);
    return query;
}

// The position in names is the number that goes into the query, so the order of the names carries
// meaning: with "pl", "bs", "tb" the text "bs" gives 1. The match is exact, including case.
std::optional<int> ReadChoice(const std::string& text, const std::vector<std::string>& names) {
    auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

using ValueReader = std::function<std::optional<int>(const std::string&)>;
using ValueSetter = std::function<void(ReportOptions&, int)>;

// An option with a value: the values it accepts, how it reads them and where they go.
struct ValueOption {
    // Ends the error message, as in "--month must be 1..12".
    const char* accepted;
    ValueReader read;
    ValueSetter set;
};

// Makes a setter for one query field, so an option entry only has to name the field. The cast lets
// fields of different types share the int that the readers return.
template <typename Field>
ValueSetter Param(Field SyukeiQuery::*field) {
    return [field](ReportOptions& options, int value) {
        options.query.*field = static_cast<Field>(value);
    };
}

ValueReader Integer(int low, int high) {
    return [low, high](const std::string& text) { return ParseCliNumber(text, low, high); };
}

// The names are moved into the closure, which must own them because it lives on in the static
// option table.
ValueReader Choice(std::vector<std::string> names) {
    return [names = std::move(names)](const std::string& text) { return ReadChoice(text, names); };
}

const std::map<std::string, ValueOption>& ValueOptions() {
    // Codes up to 32767 pass here; whether the dictionary has them is checked by ItemsExist once
    // the book is open.
    constexpr int kCodeLimit = 0x7fff;
    // Built on the first call and shared afterwards. The keys keep their "--" for the error
    // messages, while the parser works with bare names, so the callers strip or add it.
    static const std::map<std::string, ValueOption> options{
        // In the order of the type numbers 推移 0, 明細 1, 元帳 2.
        {"--type",
         {"detail, trend or ledger", Choice({"trend", "detail", "ledger"}),
          Param(&SyukeiQuery::type)}},
        {"--kind", {"pl, bs or tb", Choice({"pl", "bs", "tb"}), Param(&SyukeiQuery::kind)}},
        {"--granularity",
         {"month, year or all", Choice({"month", "year", "all"}),
          Param(&SyukeiQuery::granularity)}},
        // Breakdowns the engine refuses are left to its own message.
        {"--level1", {"a number", Integer(INT_MIN, INT_MAX), Param(&SyukeiQuery::level1)}},
        {"--level2", {"a number", Integer(INT_MIN, INT_MAX), Param(&SyukeiQuery::level2)}},
        {"--item1", {"a code", Integer(0, kCodeLimit), Param(&SyukeiQuery::item1)}},
        {"--item1-class", {"0..6", Integer(0, 6), Param(&SyukeiQuery::item1Class)}},
        {"--item2", {"a code", Integer(0, kCodeLimit), Param(&SyukeiQuery::item2)}},
        {"--item2-class", {"0..6", Integer(0, 6), Param(&SyukeiQuery::item2Class)}},
        {"--year",
         {"1..9999", Integer(1, 9999),
          [](ReportOptions& options, int value) { options.year = value; }}},
        {"--month",
         {"1..12", Integer(1, 12),
          [](ReportOptions& options, int value) { options.month = value; }}},
    };
    return options;
}

// Options without a value, each with the query field that is set to 1 when it is given. The field
// of a flag not given keeps its opening value.
const std::map<std::string, std::int32_t SyukeiQuery::*>& FlagOptions() {
    static const std::map<std::string, std::int32_t SyukeiQuery::*> flags{
        {"--profit", &SyukeiQuery::profitColumn},
        {"--net-worth", &SyukeiQuery::netWorthColumn},
        {"--description-trend", &SyukeiQuery::descriptionTrend},
    };
    return flags;
}

// Reads the value of the option and sets it.
bool ReadValue(const std::string& name, const std::string& text, ReportOptions& options,
               std::string& error) {
    // at() would throw on an unknown name. That does not happen, since the names come from rules
    // built out of this table and FlagOptions, and ParseOptions handles the flags before this
    // call.
    const ValueOption& option = ValueOptions().at(name);
    std::optional<int> value = option.read(text);
    if (!value) {
        error = name + " must be " + option.accepted;
        return false;
    }
    // For "--type ledger" the reader gives 2 and the setter stores 2 in query.type.
    option.set(options, *value);
    return true;
}

// The parser's rules are derived from the two tables, so a new option has to be entered there to
// be recognised. substr(2) drops the "--".
std::vector<CliOptionRule> ReportOptionRules() {
    std::vector<CliOptionRule> rules;
    for (const auto& [name, option] : ValueOptions()) {
        rules.push_back({name.substr(2), true});
    }
    for (const auto& [name, field] : FlagOptions()) {
        rules.push_back({name.substr(2), false});
    }
    return rules;
}

// args: "report", FILE, options; error names what does not fit.
std::optional<ReportOptions> ParseOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    // ScanCliOptions uses args[1] only as the skipped first word and never tests it, so a missing
    // file has to be caught here.
    if (args.size() < 2 || args[1].starts_with("--")) {
        error = "missing FILE";
        return std::nullopt;
    }
    auto scanned = ScanCliOptions(args, ReportOptionRules(), error);
    if (!scanned) {
        return std::nullopt;
    }
    ReportOptions options{args[1], OpeningQuery(), {}, {}};
    // Pairs are applied in the order given, so a repeated option is accepted and the last one
    // counts: "--month 3 --month 5" gives 5. ParseCliOptions would refuse that.
    for (const auto& [name, value] : *scanned) {
        auto flag = FlagOptions().find("--" + name);
        if (flag != FlagOptions().end()) {
            options.query.*(flag->second) = 1;
        } else if (!ReadValue("--" + name, value, options, error)) {
            return std::nullopt;
        }
    }
    return options;
}

int UsageError(const std::string& error, std::ostream& err) {
    err << "report: " << error << "\nusage: ledgora-cli " << kReportUsage << '\n';
    return kExitUsage;
}

// GetUpperBound is the last code, so a code equal to it exists. Only the upper end is tested, as
// the option reader has already refused codes below 0.
bool ItemsExist(const Dic& dic, const SyukeiQuery& query) {
    return query.item1 <= dic.GetUpperBound() && query.item2 <= dic.GetUpperBound();
}

// The window's current month: the one given, else the book's last month with data.
void SetCurrentMonth(const Book& book, const ReportOptions& options, SyukeiQuery& query) {
    // Each part falls back on its own: with the last data in November 2023, --year 2022 alone
    // means November 2022. The casts keep given values intact, as the readers limit them to 9999
    // and 12.
    YearMonth last = LastDataMonth(book);
    query.currentYear = static_cast<std::int16_t>(options.year.value_or(last.year));
    query.currentMonth = static_cast<std::int16_t>(options.month.value_or(last.month));
}

// Columns 0..8 of a table line, tab-separated, in UTF-8.
template <typename TextOf>
void WriteColumns(TextWriter& out, TextOf textOf) {
    for (int column = 0; column < kSyukeiTableColumns; ++column) {
        if (column > 0) {
            out.Append('\t');
        }
        out.Append(ToUtf8(textOf(column)));
    }
    out.Append('\n');
    out.Next();
}

bool WriteTable(std::ostream& stream, const SyukeiTable& table) {
    TextWriter out(StreamSink(stream));
    const SyukeiLayoutTexts& layout = table.layout;
    // Period, title and subtitle come first in this order, and each ends its own line even when
    // empty.
    for (const std::string* caption : {&layout.period, &layout.title, &layout.subtitle}) {
        out.Append(ToUtf8(*caption));
        out.Append('\n');
    }
    WriteColumns(out,
                 [&layout](int column) -> const std::string& { return layout.header[column]; });
    for (const SyukeiTableRow& row : table.rows) {
        WriteColumns(out,
                     [&row](int column) -> const std::string& { return row.cells[column].text; });
    }
    WriteColumns(out,
                 [&layout](int column) -> const std::string& { return layout.totals[column]; });
    // RunReport takes false from here as a failed output and exits with 1.
    return out.Finish();
}

}  // namespace

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              Prompter& prompter) {
    return RunReportTable(args, err, prompter,
                          [&](const Book&, const SyukeiTable& table, const SyukeiTableSource&) {
                              if (!WriteTable(out, table)) {
                                  err << "report: the output could not be written\n";
                                  return kExitFailed;
                              }
                              return kExitOk;
                          });
}

// Runs a report up to its finished table and leaves the output to use, so report and print
// syukei-screen share the same parsing, checks and aggregation. The exit code of use is returned;
// if an earlier step fails, use is not called.
int RunReportTable(const std::vector<std::string>& args, std::ostream& err, Prompter& prompter,
                   const ReportTableUse& use) {
    std::string error;
    std::optional<ReportOptions> options = ParseOptions(args, error);
    if (!options) {
        return UsageError(error, err);
    }
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(options->file, prompter)) {
        return kExitFailed;
    }
    Book& book = doc.GetBook();
    SyukeiQuery& query = options->query;
    if (!ItemsExist(book.GetDic(), query)) {
        // The check needs the open book, so a wrong code is found late but still ends as wrong
        // usage, exit 2.
        return UsageError("--item1 and --item2 must be codes of the dictionary", err);
    }
    // Has to come before Syukei, which is given the query with its current month.
    SetCurrentMonth(book, *options, query);
    if (!CheckSiwaketyo(book, prompter)) {
        return kExitFailed;
    }
    SyukeiResults results;
    if (!Syukei(book, query, results, prompter)) {
        return kExitFailed;
    }
    SyukeiTableSource source =
        MakeSyukeiTableSource(book, query, results, HasStatementStructure(book.GetDic()));
    // The table is a temporary, and source, results and doc are locals, so use must not keep
    // references to them after it returns.
    return use(book, BuildSyukeiTable(source), source);
}

}  // namespace ledgora
