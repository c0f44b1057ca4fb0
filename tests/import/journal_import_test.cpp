// Journals from other programs with names to map, and the program's own text export read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/text_export.h"
#include "import/import_commit.h"
#include "import/statement_source.h"
#include "samples/sample_books.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The bytes are passed on as they are, so callers convert literals with FromUtf8, while an
// exported file goes in untouched. No account is set, because each journal row names its own debit
// and credit accounts.
StatementSource LoadJournal(const std::string& bytes) {
    StatementFormat format;
    format.journal = true;
    return LoadStatement(bytes, format);
}

TEST(JournalImport, TheKindIsTakenFromTheFile) {
    struct Case {
        const char* text;
        bool journal;
    } cases[] = {
        {"日付,借方科目,借方摘要,貸方科目,貸方摘要,金額\n2026/3/1,現金,,売上,,500\n", true},
        {"取引日,借方勘定科目,借方補助科目,貸方勘定科目,貸方補助科目,金額\n"
         "2026/3/1,現金,,売上,,500\n",
         true},
        {"仕訳帳\n日付,借方科目,貸方科目,金額\n2026/3/1,現金,売上,500\n", true},
        // The program's own export has no header.
        {"2026/3/1,500,\"現金\",\"\",\"売上\",500\n", true},
        {"日付,借方科目,金額\n2026/3/1,現金,500\n", false},
        {"年月日,お取引内容,お引出し,お預入れ,差引残高\n2026/3/1,振込,,500,1500\n", false},
        {"2026/3/1,借方科目 貸方科目,500\n", false},
    };
    // A table with a debit account column but no credit one stays a statement, and so does one
    // where both words stand inside a single field of a data row. Title rows above the header do
    // not hide a journal, and the program's own export is known by the shape of its rows.
    for (const Case& c : cases) {
        StatementFormat format;
        format.account = FromUtf8("普通預金");
        // The given format leaves the journal flag unset, so the flag read from the returned
        // format is the loader's own finding. The account is there for the cases that turn out to
        // be statements.
        StatementSource source = LoadStatementOfDetectedKind(FromUtf8(c.text), format);
        EXPECT_EQ(source.format.journal, c.journal) << c.text;
        EXPECT_EQ(IsJournalTable(source.table), c.journal) << c.text;
        if (c.journal) {
            EXPECT_EQ(ToUtf8(source.error), "") << c.text;
            ASSERT_EQ(source.rows.rows.size(), 1u) << c.text;
            EXPECT_EQ(ToUtf8(source.rows.rows[0].debitKamoku), "現金") << c.text;
        }
    }
}

TEST(JournalImport, NamesTheDictionaryLacksAreListedAndCanBeMapped) {
    Book book;
    testing::BookBuilder builder(book);
    builder.Kamoku("現金", kClassAsset);
    builder.Kamoku("消耗品費", kClassExpense);
    builder.Tekiyo("文具");
    StatementSource source =
        LoadJournal(FromUtf8("日付,借方科目,借方摘要,貸方科目,貸方摘要,金額\n"
                             "2026/3/1,消耗品費,文具,現金,,1210\n"
                             "2026/3/2,事務用品費,コピー用紙,現金,,500\n"));
    ASSERT_EQ(source.error, "");
    ImportPlan plan = PlanJournalImport(book, source.rows);
    EXPECT_EQ(plan.lines[0].state, ImportState::New);
    EXPECT_EQ(plan.lines[0].debitTekiyo, builder.TekiyoCode("文具"));
    EXPECT_EQ(plan.lines[1].state, ImportState::Check);
    // The row lacks both its account and its description, but one reason is shown. The two lists
    // below name every missing name, so the user can map them all at once.
    EXPECT_EQ(ToUtf8(plan.lines[1].reason), "摘要(コピー用紙)が辞書にありません");
    EXPECT_EQ(plan.unknownKamoku, std::vector<std::string>{FromUtf8("事務用品費")});
    EXPECT_EQ(plan.unknownTekiyo, std::vector<std::string>{FromUtf8("コピー用紙")});

    // The maps lead from a name in the file to a code in the dictionary. The same rows are planned
    // afresh with them, and nothing has to be loaded again.
    ImportPlan mapped = PlanJournalImport(
        book, source.rows, {{FromUtf8("事務用品費"), builder.KamokuCode("消耗品費")}},
        {{FromUtf8("コピー用紙"), builder.TekiyoCode("文具")}});
    EXPECT_EQ(mapped.lines[1].state, ImportState::New);
    EXPECT_EQ(mapped.lines[1].debitKamoku, builder.KamokuCode("消耗品費"));
    // Still listed, so that the window can show the choice made for it.
    EXPECT_EQ(mapped.unknownKamoku, std::vector<std::string>{FromUtf8("事務用品費")});
}

TEST(JournalImport, NamesChosenForRegistrationGoInAtTheImport) {
    Book book;
    testing::BookBuilder builder(book);
    builder.Kamoku("現金", kClassAsset);
    // This entry is a group, not an account, though it has the same name and class as one of the
    // registrations asked for below.
    builder.KamokuGroup("経費", kClassExpense);
    const char* csv =
        "日付,借方科目,借方摘要,貸方科目,貸方摘要,金額\n"
        "2026/3/2,事務用品費,コピー用紙,現金,,500\n"
        "2026/3/3,事務用品費,,現金,,700\n"
        "2026/3/4,経費,,現金,,900\n";
    StatementSource source = LoadJournal(FromUtf8(csv));
    NameRegistrations registrations;
    registrations.kamoku = {{FromUtf8("事務用品費"), kClassExpense},
                            {FromUtf8("経費"), kClassExpense}};
    registrations.tekiyo = {FromUtf8("コピー用紙")};
    ImportPlan plan = PlanJournalImport(book, source.rows, {}, {}, registrations);
    ASSERT_EQ(plan.lines.size(), 3u);
    // A name chosen for registration counts as known when the line is planned, although it has no
    // code until the commit creates one.
    EXPECT_EQ(plan.lines[0].state, ImportState::New);
    EXPECT_EQ(plan.lines[1].state, ImportState::New);
    // A group of that name exists, so no account can take it: the line stays to be checked.
    EXPECT_EQ(plan.lines[2].state, ImportState::Check);
    EXPECT_EQ(ToUtf8(plan.lines[2].reason), "科目(経費)が辞書にありません");
    // The commit is given 0 as its fallback account, so a line still in the Check state would be
    // refused. Excluding it lets the other two through.
    plan.lines[2].excluded = true;

    testing::RecordingPrompter prompter;
    ASSERT_EQ(CommitRefusal(book, plan.lines, 0), "");
    ImportSummary summary = CommitImport(book, plan.lines, 0, prompter);
    // Two rows use 事務用品費, but it is registered once; with コピー用紙 that makes 2.
    EXPECT_EQ(summary.registered, 2);
    const Dic& dic = book.GetDic();
    int account = dic.FindCodeByNameAndClass(FromUtf8("事務用品費"), kClassExpense);
    int tekiyo = dic.FindCodeByNameAndClass(FromUtf8("コピー用紙"), kClassTekiyo);
    ASSERT_NE(account, 0);
    ASSERT_NE(tekiyo, 0);
    // Shown last in the root of its dictionary, as a registration there puts it.
    EXPECT_EQ(dic.GetShowAt(kCodeKamokuRoot, dic.GetShowUpperBound(kCodeKamokuRoot)), account);
    EXPECT_EQ(dic.GetShowAt(kCodeTekiyoRoot, dic.GetShowUpperBound(kCodeTekiyoRoot)), tekiyo);
    const MonthArray& march = book.MonthLines(2026, 3);
    ASSERT_EQ(march.size(), 2u);
    EXPECT_EQ(march[0].debitKamoku, account);
    EXPECT_EQ(march[0].debitTekiyo, tekiyo);
    EXPECT_EQ(march[1].debitKamoku, account);
    EXPECT_TRUE(prompter.Texts().empty());

    // The same file again: the names are known now and every line is a duplicate.
    ImportPlan again = PlanJournalImport(book, LoadJournal(FromUtf8(csv)).rows);
    EXPECT_EQ(again.lines[0].state, ImportState::Duplicate);
    EXPECT_EQ(again.lines[1].state, ImportState::Duplicate);
}

// Sort key of a line in its book month, as the date sort orders it.
int Key(const LineRecord& line, int bookMonth) {
    int month = line.Month();
    // The book's own month gets the rank 12 and the months before it lower ones, so days carried
    // over from the previous month sort first. In book month 1, 12/21 gives 11 * 256 + 21 = 2837
    // and 1/5 gives 12 * 256 + 5 = 3077, although December has the higher number.
    return (month > bookMonth ? month - bookMonth : month - bookMonth + 12) * 256 + line.Day();
}

// The filled lines of a month in date order, the placeholder description read as none and,
// for the cash-book form, without the money side's description, which that form never writes.
std::vector<std::string> Comparable(const Book& book, int year, int month, bool suitotyo) {
    std::vector<LineRecord> lines;
    // Each line is taken by value because the loop clears some of its descriptions; the book
    // itself must stay unchanged.
    for (LineRecord line : book.MonthLines(year, month)) {
        // A line counts as blank when its amount, accounts and descriptions are all zero. The date
        // is not looked at.
        if (line.amount == 0 && line.debitKamoku == 0 && line.creditKamoku == 0 &&
            line.debitTekiyo == 0 && line.creditTekiyo == 0) {
            continue;
        }
        for (std::int16_t* tekiyo : {&line.debitTekiyo, &line.creditTekiyo}) {
            *tekiyo = *tekiyo == kCodeKome ? 0 : *tekiyo;
        }
        if (suitotyo) {
            // On income the money account is on the debit side, so the debit description is the
            // one the form leaves out; otherwise it is the credit one. Clearing it in both books
            // keeps the comparison to what the form can carry.
            bool income = book.GetKamokuSide(line.debitKamoku, line.creditKamoku) == 1;
            (income ? line.debitTekiyo : line.creditTekiyo) = 0;
        }
        lines.push_back(line);
    }
    // The sort is stable, so lines of the same day keep their order and a changed order within a
    // day would show as a difference.
    std::stable_sort(lines.begin(), lines.end(), [&](const LineRecord& a, const LineRecord& b) {
        return Key(a, month) < Key(b, month);
    });
    std::vector<std::string> texts;
    // Accounts and descriptions are compared by code, which works because the reading book gets a
    // copy of the sample's dictionary.
    for (const LineRecord& line : lines) {
        texts.push_back(std::to_string(line.date) + " " + std::to_string(line.debitKamoku) + "/" +
                        std::to_string(line.debitTekiyo) + " " + std::to_string(line.amount) + " " +
                        std::to_string(line.creditKamoku) + "/" +
                        std::to_string(line.creditTekiyo));
    }
    return texts;
}

TEST(JournalImport, TheProgramsOwnExportReadsBackIntoTheSameLines) {
    for (auto make : {MakeSoleProprietorSample, MakeCorporateSample}) {
        std::unique_ptr<Book> sample = make();
        for (ExportForm form : {ExportForm::Siwaketyo, ExportForm::Suitotyo}) {
            bool suitotyo = form == ExportForm::Suitotyo;
            ExportFile exported =
                BuildExport(*sample, {ExportKind::All, sample->GetFirstYear(), 1, form});
            StatementSource source = LoadJournal(exported.bytes);
            ASSERT_EQ(ToUtf8(source.error), "");
            // The loader has to tell the two export forms apart from the contents, as nothing in
            // the given format says which one was written.
            EXPECT_EQ(source.exportForm,
                      suitotyo ? ExportReadback::Suitotyo : ExportReadback::Siwaketyo);
            Book book;
            // With the same dictionary every name in the file is known and has the same code as in
            // the sample. The new book has no lines of its own, so nothing is left out as a
            // duplicate.
            book.GetDic() = sample->GetDic();
            ImportPlan plan = PlanJournalImport(book, source.rows);
            ASSERT_TRUE(plan.unknownKamoku.empty() && plan.unknownTekiyo.empty());
            ASSERT_EQ(CommitRefusal(book, plan.lines, 0), "");
            testing::RecordingPrompter prompter;
            CommitImport(book, plan.lines, 0, prompter);
            // The upper bound is the last valid index, hence the inclusive comparison.
            for (int index = 0; index <= sample->GetYearUpperBound(); ++index) {
                int year = sample->GetYearAt(index);
                for (int month = 1; month <= 12; ++month) {
                    EXPECT_EQ(Comparable(book, year, month, suitotyo),
                              Comparable(*sample, year, month, suitotyo))
                        << year << "/" << month << (suitotyo ? " cash book" : " journal");
                }
            }
            // Read into the book it came from, every line is a duplicate.
            ImportSummary again = SummaryOf(PlanJournalImport(*sample, source.rows).lines);
            EXPECT_EQ(again.imported, 0);
            EXPECT_EQ(again.duplicates, static_cast<int>(plan.lines.size()));
        }
    }
}

}  // namespace
}  // namespace ledgora
