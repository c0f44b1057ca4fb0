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

SyukeiParams RunParams(SyukeiType type, SyukeiKind kind) {
    SyukeiParams params;
    params.screenMode = kScreenSyukei;
    params.type = type;
    params.kind = kind;
    params.level1 = kLevelKamoku;
    params.granularity = kGranularityYear;
    params.currentYear = 2001;
    params.currentMonth = 5;
    return params;
}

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
        SyukeiParams params = RunParams(c.type, kKindSoneki);
        params.item1 = static_cast<std::int16_t>(c.type == kTypeMototyo ? sample.Code("現金") : 0);
        params.item1Class = static_cast<std::int16_t>(c.type == kTypeMototyo ? kClassAsset : 0);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_EQ(Syukei(sample.book, params, results, prompter), c.messages.empty()) << c.name;
        EXPECT_EQ(prompter.Texts(), c.messages) << c.name;
        int rows = results.suii.GetSize() + results.mesai.GetSize() + results.mototyo.GetSize();
        EXPECT_EQ(rows == 0, !c.messages.empty()) << c.name;
    }
}

// Only a damaged file could hold a year at the edge of its 16-bit range (the reader refuses
// one); the month walks still end for it, at every granularity.
TEST(Syukei, MonthWalksEndAtTheEdgeOfTheYearRange) {
    for (int year : {32766, 32767}) {
        for (SyukeiType type : {kTypeMesai, kTypeSuii, kTypeMototyo}) {
            for (SyukeiGranularity granularity :
                 {kGranularityMonth, kGranularityYear, kGranularitySogo}) {
                SampleBook sample;
                sample.rows.Lines(year, 12, {{"12/1", "現金", "", 100, "売上", ""}});
                SyukeiParams params = RunParams(type, kKindSoneki);
                params.granularity = granularity;
                params.currentYear = static_cast<std::int16_t>(year);
                params.currentMonth = 12;
                params.item1 =
                    static_cast<std::int16_t>(type == kTypeMototyo ? sample.Code("現金") : 0);
                params.item1Class =
                    static_cast<std::int16_t>(type == kTypeMototyo ? kClassAsset : 0);
                SyukeiResults results;
                RecordingPrompter prompter;
                EXPECT_TRUE(Syukei(sample.book, params, results, prompter))
                    << year << " " << type << " " << granularity;
            }
        }
    }
}

TEST(Syukei, DetailKeepsTheLedgerSubjectAsideAndTheLedgerReturnsToIt) {
    SampleBook sample;
    sample.rows.Lines(2001, 5, {{"5/1", "食費", "米", 300, "現金", ""}});
    SyukeiParams params = RunParams(kTypeMesai, kKindSoneki);
    params.item1 = static_cast<std::int16_t>(sample.Code("食費"));
    params.item1Class = kClassExpense;
    params.item2 = static_cast<std::int16_t>(sample.Code("米"));
    params.item2Class = kClassExpense;
    params.profitColumn = params.netWorthColumn = 1;
    SyukeiResults results;
    RecordingPrompter prompter;

    ASSERT_TRUE(Syukei(sample.book, params, results, prompter));
    EXPECT_EQ(params.item1, 0);
    EXPECT_EQ(params.item1Class, 0);
    EXPECT_EQ(params.item2, 0);
    EXPECT_EQ(params.item2Class, 0);
    EXPECT_EQ(params.profitColumn, 0);
    EXPECT_EQ(params.netWorthColumn, 0);
    EXPECT_EQ(params.savedItem1, sample.Code("食費"));

    params.type = kTypeMototyo;
    ASSERT_TRUE(Syukei(sample.book, params, results, prompter));
    EXPECT_EQ(params.item1, sample.Code("食費"));
    EXPECT_EQ(params.item1Class, kClassExpense);
    EXPECT_EQ(params.item2, sample.Code("米"));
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
        SyukeiParams params = RunParams(kTypeMototyo, c.kind);
        params.item1 = static_cast<std::int16_t>(sample.Code(c.subject));
        params.item1Class = static_cast<std::int16_t>(c.subjectClass);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_TRUE(Syukei(sample.book, params, results, prompter)) << c.subject;
        EXPECT_EQ(params.kind, c.expected) << c.subject;
    }
}

TEST(Syukei, RunRebuildsTheOrderAfterADictionaryChange) {
    SampleBook sample;
    sample.rows.Lines(2001, 5, {{"5/1", "現金", "", 100, "売上", ""}});
    SyukeiParams params = RunParams(kTypeMesai, kKindSoneki);
    SyukeiResults results;
    RecordingPrompter prompter;
    ASSERT_TRUE(Syukei(sample.book, params, results, prompter));

    int gift = sample.rows.Kamoku("雑収入", kClassRevenue);
    sample.book.GetDic().MarkChanged();
    sample.book.SetAt(2001, 5, 0, kColCreditKamoku, gift);
    ASSERT_TRUE(Syukei(sample.book, params, results, prompter));
    ASSERT_FALSE(results.mesai.rows.empty());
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
        sample.book.SetAt(2000, 3, 0, c.column, sample.book.GetDic().GetUpperBound() + 1);
        SyukeiParams params = RunParams(c.type, c.kind);
        params.level2 = c.column == kColDebitTekiyo ? kLevelTekiyo : kLevelNone;
        params.item1 = static_cast<std::int16_t>(c.type == kTypeMototyo ? sample.Code("現金") : 0);
        params.item1Class = static_cast<std::int16_t>(c.type == kTypeMototyo ? kClassAsset : 0);
        SyukeiResults results;
        RecordingPrompter prompter;
        EXPECT_EQ(testing::FatalTagOf([&] { Syukei(sample.book, params, results, prompter); }),
                  c.tag)
            << c.name;
    }
}

TEST(Syukei, AnUnknownTypeIsFatal) {
    SampleBook sample;
    SyukeiParams params = RunParams(static_cast<SyukeiType>(3), kKindSoneki);
    SyukeiResults results;
    RecordingPrompter prompter;
    EXPECT_EQ(testing::FatalTagOf([&] { Syukei(sample.book, params, results, prompter); }),
              "Syukei:UnknownType");
}

}  // namespace
}  // namespace ledgora
