// The table copy of an aggregation window, read from its aggregation table model.
#include <gtest/gtest.h>

#include "aggregation/syukei.h"
#include "aggregation/syukei_table.h"
#include "exchange/syukei_copy_source.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

class SyukeiCopy : public ::testing::Test {
protected:
    SyukeiCopy() {
        testing::BookBuilder rows(book_);
        rows.Kamoku("現金", kClassAsset);
        rows.Kamoku("売上", kClassRevenue);
        rows.Kamoku("食費", kClassExpense);
        // The sale brings in 1000 and the food costs 600, which leaves the profit of 400 expected
        // below.
        rows.Lines(2004, 5,
                   {{"5/1", "現金", "", 1000, "売上", ""}, {"5/2", "食費", "", 600, "現金", ""}});
        query_.granularity = kGranularityYear;
        query_.currentYear = 2004;
        // The current month ends the period: the titles run from January 1 to May 31, although the
        // granularity is a year.
        query_.currentMonth = 5;
    }

    // The steps depend on each other: Syukei fills results_, the source reads them, the table is
    // built from the source, and the copy takes both. A test therefore completes query_ before
    // calling.
    std::string CopyAll(char separator) {
        testing::RecordingPrompter prompter;
        EXPECT_TRUE(Syukei(book_, query_, results_, prompter));
        SyukeiTableSource source = MakeSyukeiTableSource(book_, query_, results_, false);
        SyukeiTable table = BuildSyukeiTable(source);
        SyukeiCopySource copy = MakeSyukeiCopySource(table, source);
        // Both row bounds are inclusive; rowCount - 1 brings in the closing total.
        return ToUtf8(SyukeiTableText(copy, 0, copy.rowCount - 1, separator));
    }

    Book book_;
    SyukeiQuery query_;
    SyukeiResults results_;
};

// The profit of 400 stands on the expense side, so that 600 + 400 equals the revenue of 1000. With
// commas the texts are quoted, while amounts are not and an empty cell is nothing at all.
TEST_F(SyukeiCopy, ADetailCopiesItsNameAndAmountColumns) {
    query_.type = kTypeMesai;
    query_.kind = kKindSoneki;
    query_.level1 = kLevelKamoku;
    EXPECT_EQ(CopyAll(','),
              "\"平成16年1月1日～平成16年5月31日：損益計算書\"\r\n"
              "\"科目\",\"費用\",\"収益\"\r\n"
              "\"売上\",,1000\r\n"
              "\"収益合計\",,1000\r\n"
              "\"食費\",600,\r\n"
              "\"費用合計\",600,\r\n"
              "\"当期利益\",400,\r\n"
              "\"計\",1000,1000\r\n");
}

// With tabs no text is quoted. The one row is named after the settlement month, December, though
// the period ends in May.
TEST_F(SyukeiCopy, ATrendOfASelectedClassCopiesOneBalanceColumn) {
    query_.type = kTypeSuii;
    query_.kind = kKindSoneki;
    query_.granularity = kGranularityYear;
    query_.item1 = static_cast<std::int16_t>(book_.GetDic().FindCodeByNameAndClass("食費"_j, 5));
    query_.item1Class = kClassExpense;
    EXPECT_EQ(CopyAll('\t'),
              "平成16年1月1日～平成16年5月31日：損益の推移：費用（食費）\r\n"
              "決算年月\t費用\r\n"
              "平成16年12月\t600\r\n"
              "計\t600\r\n");
}

}  // namespace
}  // namespace ledgora
