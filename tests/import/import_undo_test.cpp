// An import, with the year books it creates and the names it registers, undone and redone as
// one step.
#include <gtest/gtest.h>

#include "import/import_commit.h"
#include "import/statement_source.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

// Unlike plain UTF-8 input, the text is converted before loading, so the loader meets the
// program's own encoding. The account matters for the statement; a journal row names both of its
// sides itself.
StatementSource Load(const char* csv, bool journal) {
    StatementFormat format;
    format.journal = journal;
    format.account = FromUtf8("普通預金");
    format.defaultYear = 2026;
    return LoadStatement(FromUtf8(csv), format);
}

TEST(ImportUndo, OneStepTakesBackTheLinesTheYearsAndTheRegisteredNames) {
    CLedgoraDoc doc;
    Book& book = doc.GetBook();
    testing::BookBuilder builder(book);
    builder.Kamoku("現金", kClassAsset);
    builder.Kamoku("普通預金", kClassAsset);
    builder.Kamoku("雑費", kClassExpense);
    builder.Lines(2026, 12, {{"12/9", "雑費", "", 100, "普通預金", ""}});
    book.ClearModified();
    // The history is attached once the starting book is built and marked unmodified, so the set-up
    // is not part of what can be undone and the count after the import is 1.
    doc.History().Attach(book);
    // Comparing whole file images covers the dictionary and the year books as well as the lines.
    const std::string before = BookFileBytes(book);

    // A statement reaching into a year the book lacks, with a description to register, and a
    // journal naming an account and a description the dictionary lacks.
    StatementSource statement =
        Load("日付,内容,金額\n2026/12/20,コンビニ,-300\n2027/1/5,コンビニ,-400\n", false);
    ImportPlan lines = PlanStatementImport(book, statement.rows, statement.format);
    ASSERT_EQ(lines.error, "");
    for (ImportLine& line : lines.lines) {
        line.CounterKamoku() = builder.KamokuCode("雑費");
        line.newTekiyo = FromUtf8("コンビニ");
        RestateLine(line);
    }
    StatementSource journal = Load(
        "日付,借方科目,借方摘要,貸方科目,金額\n2028/2/1,事務用品費,コピー用紙,現金,500\n", true);
    NameRegistrations registrations;
    registrations.kamoku = {{FromUtf8("事務用品費"), kClassExpense}};
    registrations.tekiyo = {FromUtf8("コピー用紙")};
    ImportPlan journalLines = PlanJournalImport(book, journal.rows, {}, {}, registrations);
    // Both plans become one list so that one commit writes them. The lines view texts owned by
    // their plans, so both plans have to stay in scope until the commit is over.
    lines.lines.insert(lines.lines.end(), journalLines.lines.begin(), journalLines.lines.end());
    ASSERT_EQ(CommitRefusal(book, lines.lines, 0), "");

    testing::RecordingPrompter prompter;
    {
        // The step ends with this block. The undo count and the bytes are read after the brace,
        // when the import has been recorded as one step.
        EditStep step(doc, "明細の取り込み"_j);
        ImportSummary summary = CommitImport(book, lines.lines, 0, prompter);
        EXPECT_EQ(summary.imported, 3);
        // コンビニ is used by two lines but registered once. With the account 事務用品費 and the
        // description コピー用紙 that makes 3.
        EXPECT_EQ(summary.registered, 3);
    }
    ASSERT_TRUE(book.HasYear(2027));
    ASSERT_TRUE(book.HasYear(2028));
    const std::string after = BookFileBytes(book);
    ASSERT_NE(after, before);
    EXPECT_EQ(doc.History().UndoCount(), 1);

    StepOutcome undone = doc.History().Undo();
    EXPECT_TRUE(undone.done);
    EXPECT_EQ(ToUtf8(undone.name), "明細の取り込み");
    EXPECT_EQ(BookFileBytes(book), before);
    EXPECT_FALSE(book.HasYear(2027));
    // A search that finds nothing returns 0, so the undo has also taken the registered account out
    // of the dictionary.
    EXPECT_EQ(book.GetDic().FindCodeByNameAndClass(FromUtf8("事務用品費"), kClassExpense), 0);

    EXPECT_TRUE(doc.History().Redo().done);
    EXPECT_EQ(BookFileBytes(book), after);
}

}  // namespace
}  // namespace ledgora
