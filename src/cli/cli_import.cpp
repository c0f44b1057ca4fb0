// The import command: options to a statement format, then the import's plan, its refusals,
// the lines written through the program's save, and the summary line.
#include "cli/cli_import.h"

#include <map>
#include <optional>
#include <sstream>

#include "cli/cli_options.h"
#include "dic/dic.h"
#include "exchange/export_period.h"
#include "exchange/export_rows.h"
#include "import/import_commit.h"
#include "import/import_names.h"
#include "import/statement_source.h"
#include "platform/clock.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Reads a statement or journal file, plans which lines it adds to a book, and either saves the
// book or, in a dry run, prints the lines. RequestOf checks the options before a file is read;
// RunImport then opens the book, loads the file, has a plan made and goes through its refusals
// before CommitImport changes the book. A refusal stops the whole import, so no part of a refused
// file is saved. Accounts and descriptions are held as code page 932 and turned into UTF-8 for
// output.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kMaxColumn = 1000;

struct ImportRequest {
    std::string book;
    std::string file;
    StatementFormat format;
    std::string unassigned;
    bool dryRun = false;
    bool detectKind = false;  // neither --account nor --journal: the file tells
    bool registerTekiyo = false;
    std::map<std::string, int> accountClasses;  // code page 932 name, class 1..5
};

// ParseAccountClasses uses 0 for no match, so no class in this table may be 0.
constexpr std::pair<const char*, int> kClassNames[] = {{"asset", kClassAsset},
                                                       {"liability", kClassLiability},
                                                       {"capital", kClassCapital},
                                                       {"revenue", kClassRevenue},
                                                       {"expense", kClassExpense}};

int UsageError(const std::string& error, std::ostream& err) {
    err << "import: " << error << "\nusage: ledgora-cli " << kImportUsage << '\n';
    return kExitUsage;
}

// "date=1,text=2,out=3": the roles of the columns counted from 1.
bool ParseColumns(const std::string& text, bool journal, ColumnRoles& roles, std::string& error) {
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        std::size_t equals = item.find('=');
        ColumnRole role = ColumnRole::Ignore;
        std::optional<int> column = equals == std::string::npos
                                        ? std::nullopt
                                        : ParseCliNumber(item.substr(equals + 1), 1, kMaxColumn);
        bool known = equals != std::string::npos && ColumnRoleOfName(item.substr(0, equals), role);
        // Relies on the order of ColumnRole: DebitKamoku and the roles declared after it belong to
        // journals. A role in neither group, apart from Ignore, fits both kinds of file.
        bool journalRole = role >= ColumnRole::DebitKamoku;
        bool statementRole = role == ColumnRole::Text || role == ColumnRole::Out ||
                             role == ColumnRole::In || role == ColumnRole::Balance;
        if (!known || !column || role == ColumnRole::Ignore || (journal && statementRole) ||
            (!journal && journalRole)) {
            error = "--columns: " + item + " is not ROLE=N";
            return false;
        }
        // Columns not named are left as Ignore: date=1,out=4 gives four roles, with Ignore in the
        // second and third. If a column is named twice, the later role stays.
        if (roles.size() < static_cast<std::size_t>(*column)) {
            roles.resize(*column, ColumnRole::Ignore);
        }
        roles[*column - 1] = role;
    }
    return true;
}

// "研修費=expense,前払費用=asset": the accounts to register and their classes.
bool ParseAccountClasses(const std::string& text, std::map<std::string, int>& classes,
                         std::string& error) {
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        // The last equals sign splits the item, so a name may hold one itself: A=B=asset registers
        // A=B as an asset.
        std::size_t equals = item.rfind('=');
        int dicClass = 0;
        for (const auto& [name, value] : kClassNames) {
            if (equals != std::string::npos && item.substr(equals + 1) == name) {
                dicClass = value;
            }
        }
        // dicClass is still 0 when the sign is missing or the class is unknown; equals is 0 when
        // the name is empty, as in =asset.
        if (dicClass == 0 || equals == 0) {
            error = "--register-accounts: " + item +
                    " is not NAME=asset|liability|capital|revenue|expense";
            return false;
        }
        // The key is in code page 932 to match the plan's unknown names, which ReportUnknownNames
        // looks up in this map.
        classes[FromUtf8(item.substr(0, equals))] = dicClass;
    }
    return true;
}

// The options after FILE, each at most once; --journal and --dry-run take no value.
std::optional<CliOptions> ImportOptions(const std::vector<std::string>& args, std::string& error) {
    std::vector<CliOptionRule> rules{{"account"},
                                     {"journal", false},
                                     {"columns"},
                                     {"encoding"},
                                     {"skip"},
                                     {"date-order"},
                                     {"dry-run", false},
                                     {"unassigned"},
                                     {"year"},
                                     {"register-descriptions", false},
                                     {"register-accounts"}};
    auto pairs = ScanCliOptions(args, rules, error);
    if (!pairs) {
        return std::nullopt;
    }
    CliOptions options;
    // args is the list RequestOf rebuilt without BOOK, so args[1] is FILE.
    options.file = args[1];
    for (const auto& [name, value] : *pairs) {
        // emplace keeps the earlier value and returns false for a repeated name, so --skip 1
        // --skip 2 is refused instead of one value winning unnoticed.
        if (!options.values.emplace(name, value).second) {
            error = "--" + name + " given twice";
            return std::nullopt;
        }
    }
    return options;
}

std::optional<ImportRequest> RequestOf(const std::vector<std::string>& args, std::string& error) {
    // BOOK and FILE are read by position, ahead of the options: import a.dat --journal reports a
    // missing FILE.
    if (args.size() < 3 || args[2].starts_with("--")) {
        error = args.size() < 2 || args[1].starts_with("--") ? "missing BOOK" : "missing FILE";
        return std::nullopt;
    }
    // ImportOptions expects one file after the command, so BOOK is left out: import B F --journal
    // becomes import F --journal.
    std::vector<std::string> rest{args[0], args[2]};
    rest.insert(rest.end(), args.begin() + 3, args.end());
    std::optional<CliOptions> options = ImportOptions(rest, error);
    if (!options) {
        return std::nullopt;
    }
    ImportRequest request;
    request.book = args[1];
    request.file = args[2];
    request.unassigned = options->Get("unassigned");
    request.dryRun = options->Has("dry-run");
    StatementFormat& format = request.format;
    format.journal = options->Has("journal");
    format.account = FromUtf8(options->Get("account"));
    std::string encoding = options->Get("encoding", "auto");
    std::string order = options->Get("date-order", "auto");
    std::optional<int> skip = ParseCliNumber(options->Get("skip", "-1"), -1, 1000000);
    std::optional<int> year =
        ParseCliNumber(options->Get("year", std::to_string(SystemClock().Today().year)), 1, 9999);
    request.detectKind = !format.journal && !options->Has("account");
    request.registerTekiyo = options->Has("register-descriptions");
    // Registering is refused only beside --account; with neither kind given, the file may still
    // prove to be a journal.
    bool registers = request.registerTekiyo || options->Has("register-accounts");
    // The first fault found decides the message. Two branches have an empty body because
    // ParseAccountClasses and ParseColumns set error themselves, and control then falls through to
    // the nullopt below. Both write straight into request, which is returned only from the last
    // branch.
    if (format.journal && options->Has("account")) {
        error = "give either --account NAME or --journal";
    } else if (registers && options->Has("account")) {
        error = "--register-descriptions and --register-accounts are for journals";
    } else if (options->Has("register-accounts") &&
               !ParseAccountClasses(options->Get("register-accounts"), request.accountClasses,
                                    error)) {
    } else if (request.detectKind && options->Has("columns")) {
        // Which roles are allowed depends on the kind of file, and that is not known until the
        // file has been read.
        error = "--columns needs --account NAME or --journal";
    } else if (encoding != "auto" && encoding != "utf-8" && encoding != "cp932") {
        error = "--encoding must be utf-8 or cp932";
    } else if (!skip) {
        error = "--skip must be a number of rows";
    } else if (order != "auto" && order != "ymd" && order != "newest-first") {
        error = "--date-order must be ymd or newest-first";
    } else if (!year) {
        error = "--year must be 1..9999";
    } else if (options->Has("columns") &&
               !ParseColumns(options->Get("columns"), format.journal, format.roles, error)) {
    } else {
        format.encoding = StatementEncodingOfName(encoding);
        format.skipRows = *skip;
        format.order = order == "ymd"            ? RowOrder::OldestFirst
                       : order == "newest-first" ? RowOrder::NewestFirst
                                                 : RowOrder::Auto;
        format.defaultYear = *year;
        return request;
    }
    return std::nullopt;
}

// Lists the rows the import cannot take; true when there were any.
bool ReportRows(const std::vector<ImportLine>& lines, ImportState state, std::ostream& err) {
    bool any = false;
    for (const ImportLine& line : lines) {
        if (line.state == state) {
            err << "row " << line.rowNumber << ": " << ToUtf8(line.reason) << '\n';
            any = true;
        }
    }
    return any;
}

// True when a line of the plan registers the name at the import.
bool IsRegistered(const ImportPlan& plan, const std::string& name, bool kamoku) {
    for (const ImportLine& line : plan.lines) {
        for (const NewName& added : line.newNames) {
            // The flag has to agree with the class: for an account the class must not be
            // kClassTekiyo, for a description it must be. A new description thus does not count as
            // the account of the same name.
            if (added.name == name && (added.dicClass == kClassTekiyo) != kamoku) {
                return true;
            }
        }
    }
    return false;
}

// Lists the names neither known nor registered, each with why; true when there were any.
bool ReportUnknownNames(const Book& book, const ImportPlan& plan, const ImportRequest& request,
                        std::ostream& err) {
    ImportNames names(book.GetDic());
    bool any = false;
    auto report = [&](const std::string& name, bool kamoku) {
        if (IsRegistered(plan, name, kamoku)) {
            return;
        }
        any = true;
        // Tells whether the options wanted the name registered. If they did and it still was not,
        // the message gives one of two causes: a group has that name, or the name cannot be
        // stored.
        bool asked = kamoku ? request.accountClasses.count(name) != 0 : request.registerTekiyo;
        bool group = kamoku ? names.IsKamokuGroupName(name) : names.IsTekiyoGroupName(name);
        err << "import: " << (kamoku ? "account " : "description ") << ToUtf8(name)
            << (!asked  ? " is not in the dictionary"
                : group ? " cannot be registered: a group has that name"
                        : " cannot be registered: too long for a description's name, or it holds a "
                          "character the file cannot keep")
            << '\n';
    };
    for (const std::string& name : plan.unknownKamoku) {
        report(name, true);
    }
    for (const std::string& name : plan.unknownTekiyo) {
        report(name, false);
    }
    return any;
}

// The journal's plan with the names the options register.
ImportPlan PlanJournal(const Book& book, const ImportRows& rows, const ImportRequest& request) {
    // A first plan finds out which names are unknown; a second is made with the registrations,
    // since descriptions are registered by the names the first one lists. Names the options do not
    // cover stay unknown and are reported by ReportUnknownNames.
    ImportPlan plan = PlanJournalImport(book, rows);
    if (plan.unknownKamoku.empty() && plan.unknownTekiyo.empty()) {
        return plan;
    }
    NameRegistrations registrations;
    registrations.kamoku = request.accountClasses;
    if (request.registerTekiyo) {
        registrations.tekiyo.insert(plan.unknownTekiyo.begin(), plan.unknownTekiyo.end());
    }
    return PlanJournalImport(book, rows, {}, {}, registrations);
}

// The added lines in the journal form of the text export, in book order.
void WriteAddedLines(const Book& book, const std::vector<ImportLine>& lines, int unassigned,
                     std::ostream& out) {
    // A scratch book that holds just the added lines, so the export code can print them without
    // the lines already in the book. It takes over the dictionary so that their accounts and
    // descriptions mean the same as in book.
    Book added;
    added.GetDic() = book.GetDic();
    for (const ImportLine& line : lines) {
        // Check lines lack a counter account and count as added only when --unassigned supplies
        // one.
        bool isAdded = !line.excluded && (line.state == ImportState::New ||
                                          (line.state == ImportState::Check && unassigned != 0));
        if (!isAdded) {
            continue;
        }
        // One past the last line of the month, read anew for each line, so lines of one month keep
        // their order in the plan.
        int position = added.GetLineUpperBound(line.year, line.bookMonth) + 1;
        added.InsertLineAt(line.year, line.bookMonth, position, line.date);
        added.SetAt(line.year, line.bookMonth, position, 1, line.debitKamoku);
        added.SetAt(line.year, line.bookMonth, position, 2, line.debitTekiyo);
        added.SetAt(line.year, line.bookMonth, position, 4, line.creditKamoku);
        added.SetAt(line.year, line.bookMonth, position, 5, line.creditTekiyo);
        added.SetAmountAt(line.year, line.bookMonth, position, line.amount);
    }
    // Nothing was added, so there is no first year to ask for below.
    if (added.GetYearUpperBound() < 0) {
        return;
    }
    std::string rows;
    TextWriter writer(StringSink(rows));
    WriteExportRows(added, ExportForm::Siwaketyo,
                    ExportPeriodOf(added, ExportKind::All, added.GetFirstYear(), 1), writer);
    writer.Finish();
    out << ToUtf8(rows);
}

}  // namespace

const char* const kImportUsage =
    "import BOOK FILE [--account NAME|--journal] [--columns ROLE=N,...] [--encoding utf-8|cp932] "
    "[--skip N] [--date-order ymd|newest-first] [--year Y] [--unassigned NAME] "
    "[--register-descriptions] [--register-accounts NAME=CLASS,...] [--dry-run] [--no-backup]";

int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              Prompter& prompter, bool noBackup) {
    std::string error;
    std::optional<ImportRequest> request = RequestOf(args, error);
    if (!request) {
        return UsageError(error, err);
    }
    CLedgoraDoc doc;
    if (!doc.OnOpenDocument(request->book, prompter)) {
        return kExitFailed;
    }
    auto bytes = std::make_shared<const std::string>(ReadStatementFile(request->file, error));
    StatementSource source = request->detectKind
                                 ? LoadStatementOfDetectedKind(bytes, request->format)
                                 : LoadStatement(bytes, request->format);
    // A failure to read the file outranks what the loader then says about the bytes.
    error = error.empty() ? source.error : error;
    // Comes before the error check, so that a file of the wrong kind gets advice on the option to
    // give and not the loader's error. A table without rows tells nothing of its kind and goes on
    // to that check.
    if (source.table.RowCount() > 0 && !source.format.journal) {
        if (request->detectKind) {
            return UsageError("the file is not a journal; give --account NAME", err);
        }
        // With --columns the user has said how to read the table, so its kind is not questioned.
        if (request->format.roles.empty() && IsJournalTable(source.table)) {
            err << "import: the file is a journal; give --journal instead of --account\n";
            return kExitFailed;
        }
    }
    if (!error.empty()) {
        err << "import: " << ToUtf8(error) << '\n';
        return kExitFailed;
    }
    Book& book = doc.GetBook();
    // source.format is used, not request->format, because the loader may have found the file to be
    // a journal.
    ImportPlan plan = source.format.journal ? PlanJournal(book, source.rows, *request)
                                            : PlanStatementImport(book, source.rows, source.format);
    if (!plan.error.empty()) {
        err << "import: " << ToUtf8(plan.error) << '\n';
        return kExitFailed;
    }
    // Names are looked at only when no row is in error, because || stops at the first true.
    if (ReportRows(plan.lines, ImportState::Error, err) ||
        ReportUnknownNames(book, plan, *request, err)) {
        err << "import: nothing was imported\n";
        return kExitFailed;
    }
    // 0 means no such account. It is an error here only if a name was given; otherwise it tells
    // the steps below that Check rows have no counter account.
    int unassigned = ImportNames(book.GetDic()).Kamoku(FromUtf8(request->unassigned));
    if (!request->unassigned.empty() && unassigned == 0) {
        err << "import: account " << request->unassigned << " is not in the dictionary\n";
        return kExitFailed;
    }
    if (unassigned == 0 && ReportRows(plan.lines, ImportState::Check, err)) {
        err << "import: these rows have no counter account; name one with --unassigned NAME\n";
        return kExitFailed;
    }
    if (std::string refusal = CommitRefusal(book, plan.lines, unassigned); !refusal.empty()) {
        err << "import: " << ToUtf8(refusal) << '\n';
        return kExitFailed;
    }
    // Runs for a dry run too, which changes the book in memory but does not save it.
    // WriteAddedLines therefore copies the dictionary as the commit left it.
    ImportSummary summary = CommitImport(book, plan.lines, unassigned, prompter);
    // The else branch sets the backup count in its initializer, just before the save it applies
    // to. A failed save returns 1 with no summary line.
    if (request->dryRun) {
        WriteAddedLines(book, plan.lines, unassigned, out);
    } else if (doc.SetBackupCount(noBackup ? 0 : kDefaultBackupCount);
               !doc.OnSaveDocument(request->book, prompter)) {
        return kExitFailed;
    }
    out << SummaryLine(summary) << '\n';
    return kExitOk;
}

}  // namespace ledgora
