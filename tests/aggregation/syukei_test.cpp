// The aggregation run: items per type, the ledger's kind, fifteen digits, unknown types.
#include "aggregation/syukei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_book.h"
#include "support/fatal_trap.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::RecordingPrompter;
using testing::SampleBook;
using Texts = std::vector<std::string>;

// A yearly run around May 2001 by account. Fields not set here keep the defaults of SyukeiQuery,
// so a ledger test has to add its subject.
SyukeiQuery RunQuery(SyukeiType type, SyukeiKind kind) {
    SyukeiQuery query;
    query.type = type;
    query.kind = kind;
    query.level1 = kLevelKamoku;
    query.granularity = kGranularityYear;
    query.currentYear = 2001;
    query.currentMonth = 5;
    return query;
}

// The limit concerns the magnitude of the total: 999999999999999 has fifteen digits and passes,
// while 1000000000000000 and its negative stop the run. Both lie below 2^53, about 9.007e15, up to
// which a double holds whole numbers exactly, so the border between them is sharp.
TEST(Syukei, TotalsBeyondFifteenDigitsStopTheAggregation) {
    const std::string tooLarge = "仕訳帳の総合計が１５桁を超えました。集計を中止します。";
    struct Case {
        const char* name;
        SyukeiType type;
        double amount;
        Texts messages;
    } cases[] = {
        {"detail at the limit", kTypeMesai, 999999999999999.0, {}},
        {"detail beyond it", kTypeMesai, 1000000000000000.0, {tooLarge}},
        {"trend beyond it", kTypeSuii, 1000000000000000.0, {tooLarge}},
        {"ledger beyond it", kTypeMototyo, 1000000000000000.0, {tooLarge}},
        {"ledger, negative beyond it", kTypeMototyo, -1000000000000000.0, {tooLarge}},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        sample.rows.Lines(2001, 5, {{"5/1", "現金", "", c.amount, "売上", ""}});
        SyukeiQuery query = RunQuery(c.type, kKindSoneki);
        // A ledger needs a subject account with its class; the other types run with 0, meaning no
        // item.
        query.item1 = static_cast<std::int16_t>(c.type == kTypeMototyo ? sample.Code("現金") : 0);
        query.item1Class = static_cast<std::int16_t>(c.type == kTypeMototyo ? kClassAsset : 0);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_EQ(Syukei(sample.book, query, results, prompter), c.messages.empty()) << c.name;
        EXPECT_EQ(prompter.Texts(), c.messages) << c.name;
        // A stopped run leaves all three result tables empty, and a completed one has rows, so the
        // sum of the sizes has to agree with the message.
        int rows = results.suii.GetSize() + results.mesai.GetSize() + results.mototyo.GetSize();
        EXPECT_EQ(rows == 0, !c.messages.empty()) << c.name;
    }
}

// Only a damaged file could hold a year at the edge of its 16-bit range (the reader refuses
// one); the month walks still end for it, at every granularity.
TEST(Syukei, MonthWalksEndAtTheEdgeOfTheYearRange) {
    // 32767 is the largest 16-bit year, so the month after December 32767 has no year that fits,
    // and a walk that waits for a month past the end would not stop. With 32766 the step into the
    // following year still succeeds once.
    for (int year : {32766, 32767}) {
        for (SyukeiType type : {kTypeMesai, kTypeSuii, kTypeMototyo}) {
            for (SyukeiGranularity granularity :
                 {kGranularityMonth, kGranularityYear, kGranularitySogo}) {
                SampleBook sample;
                sample.rows.Lines(year, 12, {{"12/1", "現金", "", 100, "売上", ""}});
                SyukeiQuery query = RunQuery(type, kKindSoneki);
                query.granularity = granularity;
                query.currentYear = static_cast<std::int16_t>(year);
                query.currentMonth = 12;
                query.item1 =
                    static_cast<std::int16_t>(type == kTypeMototyo ? sample.Code("現金") : 0);
                query.item1Class =
                    static_cast<std::int16_t>(type == kTypeMototyo ? kClassAsset : 0);
                SyukeiResults results;
                RecordingPrompter prompter;
                EXPECT_TRUE(Syukei(sample.book, query, results, prompter))
                    << year << " " << type << " " << granularity;
            }
        }
    }
}

TEST(Syukei, DetailKeepsTheLedgerSubjectAsideAndTheLedgerReturnsToIt) {
    SampleBook sample;
    sample.rows.Lines(2001, 5, {{"5/1", "食費", "米", 300, "現金", ""}});
    SyukeiQuery query = RunQuery(kTypeMesai, kKindSoneki);
    // The subject and its second item are set as if a ledger had been shown before. The detail run
    // puts them aside and clears item1, item2 and their classes, together with the two column
    // numbers.
    query.item1 = static_cast<std::int16_t>(sample.Code("食費"));
    query.item1Class = kClassExpense;
    query.item2 = static_cast<std::int16_t>(sample.Code("米"));
    query.item2Class = kClassExpense;
    query.profitColumn = query.netWorthColumn = 1;
    SyukeiResults results;
    RecordingPrompter prompter;

    ASSERT_TRUE(Syukei(sample.book, query, results, prompter));
    EXPECT_EQ(query.item1, 0);
    EXPECT_EQ(query.item1Class, 0);
    EXPECT_EQ(query.item2, 0);
    EXPECT_EQ(query.item2Class, 0);
    EXPECT_EQ(query.profitColumn, 0);
    EXPECT_EQ(query.netWorthColumn, 0);
    EXPECT_EQ(query.savedItem1, sample.Code("食費"));

    // Just the type changes here. item1 is 0 at this point, so the ledger has to get 食費 and 米 back
    // from what the detail run put aside.
    query.type = kTypeMototyo;
    ASSERT_TRUE(Syukei(sample.book, query, results, prompter));
    EXPECT_EQ(query.item1, sample.Code("食費"));
    EXPECT_EQ(query.item1Class, kClassExpense);
    EXPECT_EQ(query.item2, sample.Code("米"));
    // The one line of the book is the one ledger row, and the detail rows of the first run are
    // gone from the shared results.
    EXPECT_EQ(results.mototyo.GetSize(), 1);
    EXPECT_EQ(results.mesai.GetSize(), 0);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST(Syukei, LedgerKindFollowsTheSubjectUnlessItIsATrialBalance) {
    struct Case {
        const char* subject;
        int subjectClass;
        SyukeiKind kind, expected;
    } cases[] = {
        {"現金", kClassAsset, kKindSoneki, kKindTaisyaku},
        {"借入金", kClassLiability, kKindSoneki, kKindTaisyaku},
        {"売上", kClassRevenue, kKindTaisyaku, kKindSoneki},
        {"食費", kClassExpense, kKindTaisyaku, kKindSoneki},
        {"食費", kClassExpense, kKindSisan, kKindSisan},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        // In the first four cases the kind passed in is the opposite of what the subject calls
        // for, so the run has to change it: assets and liabilities go to kKindTaisyaku, revenue
        // and expenses to kKindSoneki. A trial balance keeps its kind. The book has no lines, and
        // the run still succeeds.
        SyukeiQuery query = RunQuery(kTypeMototyo, c.kind);
        query.item1 = static_cast<std::int16_t>(sample.Code(c.subject));
        query.item1Class = static_cast<std::int16_t>(c.subjectClass);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_TRUE(Syukei(sample.book, query, results, prompter)) << c.subject;
        EXPECT_EQ(query.kind, c.expected) << c.subject;
    }
}

TEST(Syukei, RunRebuildsTheOrderAfterADictionaryChange) {
    SampleBook sample;
    sample.rows.Lines(2001, 5, {{"5/1", "現金", "", 100, "売上", ""}});
    SyukeiQuery query = RunQuery(kTypeMesai, kKindSoneki);
    SyukeiResults results;
    RecordingPrompter prompter;
    ASSERT_TRUE(Syukei(sample.book, query, results, prompter));

    // The first run has already worked with an order that lacks this account. MarkChanged
    // announces the addition; then the credit side of the existing line is moved to the new code,
    // which a stale order would not place.
    int gift = sample.rows.Kamoku("雑収入", kClassRevenue);
    sample.book.GetDic().MarkChanged();
    sample.book.SetAt(2001, 5, 0, kColCreditKamoku, gift);
    ASSERT_TRUE(Syukei(sample.book, query, results, prompter));
    ASSERT_FALSE(results.mesai.rows.empty());
    // 売上 has no line any more, so the first revenue row has to be the new account.
    EXPECT_EQ(results.mesai.rows.front().code, gift);
}

// The engines read the dictionary from tables made once per run; a line whose code lies
// outside the dictionary still ends the run with the dictionary's own tag, and only where
// the line is read at all.
TEST(Syukei, CodesOutsideTheDictionaryEndTheRunWithTheDictionarysTag) {
    struct Case {
        const char* name;
        SyukeiType type;
        SyukeiKind kind;
        int column;
        const char* tag;  // empty: the run ends normally
    } cases[] = {
        {"trend", kTypeSuii, kKindSoneki, kColCreditKamoku, "Dic:GetAtClassByCode:Code > UB"},
        {"detail", kTypeMesai, kKindTaisyaku, kColCreditKamoku, "Dic:GetAtClassByCode:Code > UB"},
        {"detail breakdown", kTypeMesai, kKindTaisyaku, kColDebitTekiyo,
         "Dic:GetAtGroupParentByCode:Code > UB"},
        {"cash ledger, its history", kTypeMototyo, kKindTaisyaku, kColCreditKamoku,
         "Dic:GetAtGroupParentByCode:Code > UB"},
        {"cash ledger, a description it never reads", kTypeMototyo, kKindTaisyaku, kColDebitTekiyo,
         ""},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        sample.rows.Lines(2000, 3, {{"3/1", "現金", "米", 100, "売上", ""}});
        sample.rows.Lines(2001, 3, {{"3/1", "現金", "", 100, "売上", ""}});
        // The upper bound plus one is the first code outside the dictionary. It goes into a line
        // of 2000, before the current period, so the detail and ledger runs can meet it just while
        // reading the history.
        sample.book.SetAt(2000, 3, 0, c.column, sample.book.GetDic().GetUpperBound() + 1);
        SyukeiQuery query = RunQuery(c.type, c.kind);
        // The breakdown case needs a description level for the damaged description to be read. The
        // last ledger case gets the same level and still has to end normally.
        query.level2 = c.column == kColDebitTekiyo ? kLevelTekiyo : kLevelNone;
        query.item1 = static_cast<std::int16_t>(c.type == kTypeMototyo ? sample.Code("現金") : 0);
        query.item1Class = static_cast<std::int16_t>(c.type == kTypeMototyo ? kClassAsset : 0);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_EQ(testing::FatalTagOf([&] { Syukei(sample.book, query, results, prompter); }),
                  c.tag)
            << c.name;
    }
}

TEST(Syukei, AnUnknownTypeIsFatal) {
    SampleBook sample;
    // A value that names no type ends in a fatal tag, unlike an excessive total, which gives a
    // message and a return value of false.
    SyukeiQuery query = RunQuery(static_cast<SyukeiType>(3), kKindSoneki);
    SyukeiResults results;
    RecordingPrompter prompter;
    EXPECT_EQ(testing::FatalTagOf([&] { Syukei(sample.book, query, results, prompter); }),
              "Syukei:UnknownType");
}

}  // namespace
}  // namespace ledgora
