// The ledger's carried history from the book's kept side sums against the plain line walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "aggregation/mototyo_syukei.h"
#include "sample_book.h"
#include "store/side_sums.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::MototyoRowTexts;
using testing::RecordingPrompter;
using testing::SampleBook;
using Texts = std::vector<std::string>;

// Compares two ways of getting a ledger's carried balance: walking all earlier lines, or reading
// side sums the book keeps between runs. The fixture fills one book, and RunOn turns a subject and
// a start month into this small result. A first run on changed lines walks them and leaves sums; a
// second run uses those, so running twice exercises both ways. Where sums might round, the walk
// has to serve both times.
struct Ledger {
    Texts rows;
    double carryDebit = 0;
    double carryCredit = 0;
};

class MototyoKeptSumsTest : public ::testing::Test {
protected:
    // Spread over three years so that start months cut the history at different places. googletest
    // builds a new fixture for each test, so changes to the book do not leak into the next one.
    MototyoKeptSumsTest() {
        sample.rows.Lines(1999, 2, {{"2/1", "現金", "", 1000, "元入金", ""}});
        sample.rows.Lines(1999, 11,
                          {{"11/3", "普通預金", "電気", 400, "現金", ""},
                           {"11/9", "食費", "米", 120, "現金", ""}});
        sample.rows.Lines(2000, 1, {{"1/5", "定期預金", "", 300, "普通預金", "電気"}});
        sample.rows.Lines(2000, 6,
                          {{"6/2", "現金", "店頭", 800, "売上", "店頭"},
                           {"6/3", "光熱費", "電気", 60, "普通預金", "電気"}});
        sample.rows.Lines(
            2001, 3,
            {{"3/4", "現金", "", 90, "売上", "店頭"}, {"3/5", "普通預金", "", 25, "現金", ""}});
        sample.rows.Lines(2001, 7, {{"7/1", "食費", "野菜", 40, "現金", ""}});
    }

    Ledger Run(const char* subject, int subjectClass, const char* second, YearMonth start) {
        return RunOn(sample, subject, subjectClass, second, start);
    }

    // Writes an amount back as it was: the same lines under a new stamp.
    void Touch() { sample.book.SetAmountAt(1999, 2, 0, sample.book.GetAmountAt(1999, 2, 0)); }

    // Static with its own book parameter, so a test can pass a book other than the fixture's. An
    // empty second leaves item2 at 0, which means no narrowing; it must not be null. The period
    // ends in 2001/12, after the last line of the fixture.
    static Ledger RunOn(SampleBook& sample, const char* subject, int subjectClass,
                        const char* second, YearMonth start) {
        SyukeiQuery query;
        query.item1 = static_cast<std::int16_t>(sample.Code(subject));
        query.item1Class = static_cast<std::int16_t>(subjectClass);
        query.item2 = static_cast<std::int16_t>(*second ? sample.Code(second) : 0);
        query.currentPeriod = {start, {2001, 12}};
        MototyoTable table;
        RecordingPrompter prompter;
        EXPECT_TRUE(MototyoSyukei(sample.book, table, query, prompter));
        return {MototyoRowTexts(sample.book.GetDic(), table), table.carryDebit, table.carryCredit};
    }

    SampleBook sample;
};

// The first run on unchanged lines walks them; the second takes the sums they left.
TEST_F(MototyoKeptSumsTest, CarriedHistoryFromTheSumsEqualsTheLineWalk) {
    // The carried numbers are worked by hand. Cash from 2000/4 is 1000 - 400 - 120 = 480, and the
    // 800 of 2000/6 makes it 1280 for 2001. 預金 joins two accounts: 400 - 300 + 300 - 60 = 340.
    // Lines in the start month itself are not carried, hence 0 for 1999/2.
    struct Case {
        const char* name;
        const char* subject;
        int subjectClass;
        const char* second;
        YearMonth start;
        double carried;  // debit less credit before the period
    } cases[] = {
        {"cash from the books' first month", "現金", kClassAsset, "", {1999, 2}, 0},
        {"cash from a mid-year month", "現金", kClassAsset, "", {2000, 4}, 480},
        {"cash from a later year", "現金", kClassAsset, "", {2001, 1}, 1280},
        {"cash before the books begin", "現金", kClassAsset, "", {1998, 1}, 0},
        {"an account without lines", "借入金", kClassLiability, "", {2001, 1}, 0},
        {"an account group", "預金", kClassAsset, "", {2001, 1}, 340},
        {"an account narrowed by a description", "普通預金", kClassAsset, "電気", {2001, 1}, 40},
        {"a description under a class", "電気", kClassAsset, "", {2000, 7}, 40},
        {"a description narrowed by an account", "電気", kClassAsset, "定期預金", {2001, 1}, 0},
        {"a description of the wrong class", "店頭", kClassLiability, "", {2001, 1}, 0},
    };
    for (const Case& c : cases) {
        // Without this, every case after the first would find sums already kept, and its first run
        // would not walk the lines.
        Touch();
        Ledger walked = Run(c.subject, c.subjectClass, c.second, c.start);
        Ledger summed = Run(c.subject, c.subjectClass, c.second, c.start);
        ASSERT_NE(sample.book.KeptSideSums(), nullptr) << c.name;
        EXPECT_TRUE(sample.book.KeptSideSums()->Before(c.start).Exact()) << c.name;
        EXPECT_EQ(summed.rows, walked.rows) << c.name;
        // Equal results could both be wrong, so the walk is also held against the hand-worked
        // number.
        EXPECT_EQ(walked.carryDebit - walked.carryCredit, c.carried) << c.name;
        EXPECT_EQ(summed.carryDebit, walked.carryDebit) << c.name;
        EXPECT_EQ(summed.carryCredit, walked.carryCredit) << c.name;
    }
}

// The two opening runs leave sums in the book, which each edit must then make invalid.
TEST_F(MototyoKeptSumsTest, AChangeOfTheLinesIsSeenAtOnce) {
    Run("現金", kClassAsset, "", {2001, 1});
    Run("現金", kClassAsset, "", {2001, 1});
    sample.book.SetAmountAt(1999, 2, 0, 1500);
    // The carry is a net balance on one side: 1500 + 800 - 520 = 1780. The first run after the
    // edit walks, the second reads the new sums.
    EXPECT_EQ(Run("現金", kClassAsset, "", {2001, 1}).carryDebit, 1780);
    EXPECT_EQ(Run("現金", kClassAsset, "", {2001, 1}).carryDebit, 1780);
    sample.book.RemoveLineAt(1999, 2, 0);
    // Without the removed line, 800 - 520 = 280 remains on the debit side, so credit is 0.
    EXPECT_EQ(Run("現金", kClassAsset, "", {2001, 1}).carryCredit, 0);
    EXPECT_EQ(Run("現金", kClassAsset, "", {2001, 1}).carryDebit, 280);
}

// Sums that could round give way to the line walk, whose order a fraction shows.
TEST_F(MototyoKeptSumsTest, AmountsTheSumsCannotStandForAreWalked) {
    // The large amounts are whole and every partial sum still fits a double exactly, yet the sums
    // must already decline them.
    struct Case {
        const char* name;
        std::vector<double> amounts;
    } cases[] = {
        {"fractions", {0.1, 0.1, 0.1, 0.4}},
        {"past the exact range", {0x1p51, 0x1p51, -0x1p51, 1}},
        {"an infinity", {INFINITY, 1}},
    };
    for (const Case& c : cases) {
        SampleBook fresh;
        double inOrder = 0;
        for (double amount : c.amounts) {
            fresh.rows.Lines(1999, 5, {{"5/1", "現金", "", amount, "元入金", ""}});
            inOrder += amount;
        }
        EXPECT_FALSE(SideSums(fresh.book).Before({2000, 1}).Exact()) << c.name;
        // The second run would pick up kept sums if they were wrongly accepted.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(RunOn(fresh, "現金", kClassAsset, "", {2000, 1}).carryDebit, inOrder)
                << c.name;
        }
    }
}

}  // namespace
}  // namespace ledgora
