// Fuzz target: a data file that loads goes through what a user can ask of it — every
// aggregation, the statement tables, the statements, the prints laid out page by page, the text
// export in both forms and the JSON dump — without a hang, a fatal diagnostic or a sanitizer
// report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "aggregation/siwaketyo_check.h"
#include "aggregation/syukei.h"
#include "aggregation/syukei_opening.h"
#include "aggregation/syukei_period.h"
#include "aggregation/syukei_table.h"
#include "aggregation/syukei_table_source.h"
#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "cli/book_dump.h"
#include "exchange/text_export.h"
#include "output/report_builder.h"
#include "platform/measuring_canvas.h"
#include "platform/prompter.h"
#include "print/array_print.h"
#include "print/print_job.h"
#include "reports/statement_command.h"
#include "reports/statement_structure.h"
#include "store/book.h"
#include "text/text_writer.h"

namespace {

using namespace ledgora;

// Answers every question with No, as a user who only looks would.
class SilentPrompter : public Prompter {
public:
    void Notice(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::No; }
};

// Lays out and draws every page of a print, at most a few, on a canvas that draws nothing.
void DrawPages(PrintDocument& document) {
    PrintJob job(document, {10, 10, 10, 10});
    MeasuringCanvas canvas({50, 25});
    if (!job.Begin(canvas, {0, 0, 4960, 7016}, 600, 600)) {
        return;
    }
    int last = job.LastPage() < 3 ? job.LastPage() : 3;
    for (int page = 1; page <= last; ++page) {
        job.DrawPage(canvas, page);
    }
}

void RunAggregation(Book& book, SyukeiQuery query, Prompter& prompter) {
    SyukeiResults results;
    if (!Syukei(book, query, results, prompter)) {
        return;
    }
    SyukeiTableSource source =
        MakeSyukeiTableSource(book, query, results, HasStatementStructure(book.GetDic()));
    BuildSyukeiTable(source);
}

// Details, trends and a ledger of the first account, by month, year and the whole period.
void RunAggregations(Book& book, YearMonth last, Prompter& prompter) {
    if (!CheckSiwaketyo(book, prompter)) {
        return;
    }
    for (SyukeiGranularity granularity : {kGranularityMonth, kGranularityYear, kGranularitySogo}) {
        for (SyukeiType type : {kTypeMesai, kTypeSuii, kTypeMototyo}) {
            for (SyukeiKind kind : {kKindSoneki, kKindTaisyaku, kKindSisan}) {
                SyukeiQuery query;
                SetOpeningSyukeiQuery(query);
                query.type = type;
                query.kind = kind;
                query.granularity = granularity;
                query.currentYear = last.year;
                query.currentMonth = last.month;
                if (type == kTypeMototyo) {
                    query.item1 = static_cast<std::int16_t>(book.GetDic().GetUpperBound());
                    query.item1Class =
                        static_cast<std::int16_t>(book.GetDic().GetAtClassByCode(query.item1));
                }
                RunAggregation(book, query, prompter);
            }
        }
    }
}

void RunPrints(const Book& book, YearMonth last, Prompter& prompter) {
    for (ReportKind kind : {ReportKind::YearBook, ReportKind::HikazeiUriage,
                            ReportKind::HikazeiSiire, ReportKind::KamokuDic, ReportKind::TekiyoDic,
                            ReportKind::SiwakeSetumei, ReportKind::SiwakeList}) {
        for (bool suitotyo : {false, true}) {
            CMyPrintArray array;
            if (BuildReport(kind, book, {0, last.year, last.month, suitotyo}, array, prompter)) {
                ArrayPrint document(array, "");
                DrawPages(document);
            }
        }
    }
    for (StatementKind kind :
         {StatementKind::SoleProfitLoss, StatementKind::SoleAssetLiability,
          StatementKind::CorporateProfitLoss, StatementKind::CorporateBalanceSheet}) {
        CMyPrintArray array;
        StatementState state;
        StatementContext context{book, kScreenKinyu, prompter, state, array};
        if (BuildStatement(kind, context, last.year, last.month)) {
            ArrayPrint document(array, "");
            DrawPages(document);
        }
    }
}

void RunExportsAndDump(const Book& book, YearMonth last) {
    std::string text;
    for (ExportForm form : {ExportForm::Siwaketyo, ExportForm::Suitotyo}) {
        for (ExportKind kind : {ExportKind::Month, ExportKind::Year, ExportKind::All}) {
            TextWriter rows(StringSink(text));
            WriteExport(book, {kind, last.year, last.month, form}, rows);
            rows.Finish();
            text.clear();
        }
    }
    TextWriter json(StringSink(text));
    WriteBookJson(book, json);
    json.Finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ArchiveReader reader(bytes);
    Book book;
    try {
        book.Load(reader);
    } catch (const FormatError&) {
        return 0;
    }
    book.SetSyukeiSequence();
    SilentPrompter prompter;
    YearMonth last = LastDataMonth(book);
    if (last.year < kFirstBookYear) {
        last = {2004, 1};
    }
    RunPrints(book, last, prompter);
    RunExportsAndDump(book, last);
    RunAggregations(book, last, prompter);
    return 0;
}
