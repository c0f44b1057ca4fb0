// What both importer fuzz targets check: a file read and mapped onto the sole-proprietor
// sample, committed when the import allows it, and the same rows imported again adding nothing.
#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "import/import_commit.h"
#include "import/import_names.h"
#include "import/statement_amount.h"
#include "import/statement_date.h"
#include "import/statement_source.h"
#include "platform/prompter.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora::fuzz {

// Takes one input through loading, planning, committing, recounting and reloading, with Require
// aborting the process when a rule is broken. CheckImport drives the path: LoadStatement yields a
// table and rows, CheckFields probes the table, Plan maps the rows, and CommitImport puts the
// result into a private copy of the sample. Input refused before the commit is a normal end, not a
// failure. The shared sample stays unchanged, so it also supplies the line count from before the
// import.
class SilentPrompter : public Prompter {
public:
    void Notice(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::Cancel; }
};

// Built on the first call and kept for the whole process, so later inputs pay only for a copy.
// Callers must copy it before changing anything.
inline const Book& SampleBook() {
    static const std::unique_ptr<Book> sample = MakeSoleProprietorSample();
    return *sample;
}

// Unlike assert, this still aborts in builds that define NDEBUG.
inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline ImportPlan Plan(const Book& book, const StatementSource& source) {
    return source.format.journal ? PlanJournalImport(book, source.rows)
                                 : PlanStatementImport(book, source.rows, source.format);
}

// Every field read on its own through the date and amount forms stays within its ranges.
inline void CheckFields(const StatementSource& source) {
    // The row cap bounds the time spent on a long file; columns have no cap.
    for (std::size_t row = 0; row < source.table.RowCount() && row < 64; ++row) {
        for (std::size_t column = 0; column < source.table.FieldCount(row); ++column) {
            StatementDate date = ParseStatementDate(source.table.Field(row, column), 2026);
            // Only an Ok result promises valid parts. The month is tested before the day so that
            // DaysInMonth never sees one outside 1 to 12.
            Require(date.state != StatementDate::State::Ok ||
                    (date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
                     date.day >= 1 && date.day <= DaysInMonth(date.year, date.month)));
            StatementAmount amount = ParseStatementAmount(source.table.Field(row, column));
            Require(amount.state != StatementAmount::State::Ok ||
                    std::abs(amount.value) <= kMaxStatementAmount);
        }
    }
}

inline void CheckImport(std::string_view bytes, const StatementFormat& format) {
    StatementSource source = LoadStatement(bytes, format);
    if (!source.error.empty() || source.cancelled) {
        return;
    }
    CheckFields(source);
    Book book = SampleBook();
    ImportPlan plan = Plan(book, source);
    if (!plan.error.empty()) {
        return;
    }
    int unassigned = format.journal ? 0 : ImportNames(book.GetDic()).Kamoku(FromUtf8("雑費"));
    if (!CommitRefusal(book, plan.lines, unassigned).empty()) {
        return;
    }
    SilentPrompter prompter;
    ImportSummary summary = CommitImport(book, plan.lines, unassigned, prompter);
    int linesBefore = 0, linesAfter = 0;
    auto count = [](const Book& counted, int& lines) {
        for (int index = 0; index <= counted.GetYearUpperBound(); ++index) {
            for (int month = 1; month <= 12; ++month) {
                auto size = counted.MonthLines(counted.GetYearAt(index), month).size();
                // Checked for each month separately, so one overfull month fails even when the
                // total looks right.
                Require(size <= 1000);
                lines += static_cast<int>(size);
            }
        }
    };
    count(SampleBook(), linesBefore);
    count(book, linesAfter);
    // If the sample holds 121 lines and the summary reports 2 imported, the book must now hold
    // 123.
    Require(linesAfter == linesBefore + summary.imported);
    // The same rows again add nothing.
    ImportSummary again = SummaryOf(Plan(book, source).lines);
    // This plan is made against the book that already holds the committed lines, and it is not
    // committed itself.
    Require(again.imported == 0);
    // The book still writes itself and reads back.
    std::string written;
    ArchiveWriter writer(written);
    book.Serialize(writer);
    ArchiveReader reader(written);
    Book reread;
    // Nothing here catches a FormatError, so a book that cannot be read back ends the run.
    reread.Load(reader);
}

}  // namespace ledgora::fuzz
