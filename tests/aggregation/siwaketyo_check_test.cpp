// The check of the books before an aggregation and its three messages.
#include "aggregation/siwaketyo_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sample_book.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::RecordingPrompter;
using testing::SampleBook;

// Runs CheckSiwaketyo on small books and compares its answer and messages with written-out texts.
// The first test fills a new SampleBook per case and expects either a pass without a message or a
// refusal with exactly one. The second lets a balanced book pass twice, changes it and checks
// again, so that a kept answer cannot outlive the change. This message serves both, as each has
// cases that leave February 2000 out of balance.
const std::string kUnbalanced2000February =
    "2000年2月の仕訳帳の借方と貸方の合計が不一致です。集計を中止します。\n\n解説：\n"
    "仕訳帳の借方と貸方の合計は一致しなければなりません。出納帳から記入する場合もこの規則は守ら"
    "ねばなりません。2000年2月の帳簿を表示して合計行の左端にあるボタンを押すと詳しい説明が表示"
    "されます。";

TEST(CheckSiwaketyo, RefusesBooksThatCannotBeAggregated) {
    struct Case {
        const char* name;
        std::function<void(SampleBook&)> fill;
        std::vector<std::string> messages;  // none when the books pass
    } cases[] = {
        {"balanced lines and a compound entry over one-sided lines",
         [](SampleBook& s) {
             // The 3/2 entry balances only over its three lines, 300 + 200 against 500, so the
             // sums are compared for the month and not line by line. The last line has no account
             // at all and passes because its amount is 0.
             s.rows.Lines(2001, 3,
                          {{"3/1", "現金", "", 500, "売上", ""},
                           {"3/2", "食費", "", 300, "", ""},
                           {"3/2", "光熱費", "", 200, "", ""},
                           {"3/2", "", "", 500, "現金", ""},
                           {"3/3", "", "", 0, "", ""}});
         },
         {}},
        {"a description in an account column",
         [](SampleBook& s) {
             s.rows.Lines(
                 2001, 3,
                 {{"3/1", "現金", "", 500, "売上", ""}, {"3/2", "現金", "", 100, "売上", ""}});
             s.book.SetAt(2001, 3, 1, kColDebitKamoku, s.Code("電気"));
         },
         {"2001年3月の2行目にエラーがあります。\n左属性＝6\n右属性＝4"}},
        {"a built-in item as credit account",
         [](SampleBook& s) {
             s.rows.Lines(2001, 4, {{"4/1", "現金", "", 500, "売上", ""}});
             s.book.SetAt(2001, 4, 0, kColCreditKamoku, kCodeZandaka);
         },
         {"2001年4月の1行目にエラーがあります。\n左属性＝1\n右属性＝0"}},
        {"an amount without accounts",
         [](SampleBook& s) {
             s.rows.Lines(2001, 5, {{"5/1", "", "電気", 800, "", ""}});
         },
         {"2001年5月の1行目の科目が不明です。集計を中止します。"}},
        {"one unbalanced month in an earlier year than the others",
         [](SampleBook& s) {
             // Both months are faulty, yet one message is expected: the check goes through the
             // years in order and stops at the first fault.
             s.rows.Lines(2000, 2, {{"2/1", "現金", "", 500, "", ""}});
             s.rows.Lines(2001, 1, {{"1/1", "", "", 9, "", ""}});
         },
         {kUnbalanced2000February}},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        c.fill(sample);
        RecordingPrompter prompter;
        EXPECT_EQ(CheckSiwaketyo(sample.book, prompter), c.messages.empty()) << c.name;
        EXPECT_EQ(prompter.Texts(), c.messages) << c.name;
    }
}

// The answer of a passed check is kept only while nothing changed: every kind of write to the
// lines or the dictionary makes the next check walk the books again.
TEST(CheckSiwaketyo, APassedCheckIsKeptUntilTheBooksChange) {
    // The second line holds the credit half of the entry. Cutting it to 400 or removing it leaves
    // the debit of 500 unmatched. Clearing its code leaves an amount with no account, which is
    // reported instead of the imbalance.
    struct Case {
        const char* name;
        std::function<void(SampleBook&)> change;
        std::vector<std::string> messages;
    } cases[] = {
        {"nothing", [](SampleBook&) {}, {}},
        {"an amount",
         [](SampleBook& s) { s.book.SetAmountAt(2000, 2, 1, 400); },
         {kUnbalanced2000February}},
        {"a removed line",
         [](SampleBook& s) { s.book.RemoveLineAt(2000, 2, 1); },
         {kUnbalanced2000February}},
        {"a code",
         [](SampleBook& s) { s.book.SetAt(2000, 2, 1, kColCreditKamoku, 0); },
         {"2000年2月の2行目の科目が不明です。集計を中止します。"}},
        {"an account's class in the dictionary",
         [](SampleBook& s) {
             // Only the dictionary changes here and the lines stay as they were. The 0 in the
             // message stands for the empty debit side.
             s.book.GetDic().SetAtSignedClassByCode(s.Code("売上"), kClassTekiyo);
         },
         {"2000年2月の2行目にエラーがあります。\n左属性＝0\n右属性＝6"}},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        sample.rows.Lines(2000, 2,
                          {{"2/1", "現金", "", 500, "", ""}, {"2/1", "", "", 500, "売上", ""}});
        RecordingPrompter prompter;
        ASSERT_TRUE(CheckSiwaketyo(sample.book, prompter)) << c.name;
        // A repeated pass must add no message either, as one prompter collects the texts of all
        // three checks.
        ASSERT_TRUE(CheckSiwaketyo(sample.book, prompter)) << c.name;
        c.change(sample);
        EXPECT_EQ(CheckSiwaketyo(sample.book, prompter), c.messages.empty()) << c.name;
        EXPECT_EQ(prompter.Texts(), c.messages) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
