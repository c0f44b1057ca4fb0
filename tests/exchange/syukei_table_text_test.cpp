// Clipboard text of aggregation tables: copied columns per table, lines around the rows.
#include <gtest/gtest.h>

#include <map>

#include "exchange/syukei_table_text.h"
#include "store/syukei_params.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The count is how many leading columns are copied, and the quoted list names the column indices
// that get quotation marks in the comma form. A selected class narrows a trend from 4 columns to
// 2, or from 6 to 5 for a trial balance.
TEST(SyukeiCopyColumns, CountAndQuotedColumnsOfEachTable) {
    struct Case {
        const char* name;
        int type, kind;
        bool classSelected;
        int count;
        std::vector<int> quoted;
    } cases[] = {
        {"ledger", kTypeMototyo, kKindTaisyaku, false, 9, {0, 1, 2, 3, 4, 7}},
        {"ledger of a trial balance", kTypeMototyo, kKindSisan, false, 9, {0, 1, 2, 3, 4, 7}},
        {"detail, P&L", kTypeMesai, kKindSoneki, false, 3, {0}},
        {"detail, balance sheet", kTypeMesai, kKindTaisyaku, false, 3, {0}},
        {"detail, trial balance", kTypeMesai, kKindSisan, false, 5, {2}},
        {"trend of a class, P&L", kTypeSuii, kKindSoneki, true, 2, {0}},
        {"trend of a class, balance sheet", kTypeSuii, kKindTaisyaku, true, 2, {0}},
        {"trend of a class, trial balance", kTypeSuii, kKindSisan, true, 5, {0}},
        {"trend, P&L", kTypeSuii, kKindSoneki, false, 4, {0}},
        {"trend, balance sheet", kTypeSuii, kKindTaisyaku, false, 4, {0}},
        {"trend, trial balance", kTypeSuii, kKindSisan, false, 6, {0}},
    };
    // The listed indices are set on a default-constructed value, so the comparison covers the
    // columns that are not listed as well.
    for (const Case& c : cases) {
        SyukeiCopyColumns expected;
        expected.count = c.count;
        for (int column : c.quoted) {
            expected.quoted[column] = true;
        }
        EXPECT_EQ(SyukeiCopyColumnsOf(c.type, c.kind, c.classSelected), expected) << c.name;
    }
}

// A P&L detail of two rows: the captions by cell, the body cells by row and column.
SyukeiCopySource DetailSource(std::map<int, std::string> captions) {
    SyukeiCopySource source;
    source.columns = SyukeiCopyColumnsOf(kTypeMesai, kKindSoneki, false);
    source.rowCount = 2;
    // The captions are captured by value because the source is used after this function has
    // returned. A cell without a caption reads as an empty string, which is how a table without a
    // subtitle is represented.
    source.caption = [captions](int cell) {
        auto found = captions.find(cell);
        return found == captions.end() ? std::string() : FromUtf8(found->second);
    };
    // The fourth column lies beyond the three copied ones, so "bar" must not turn up in any text.
    // Only rows 0 and 1 exist here, even when a test raises rowCount.
    source.cellText = [](int row, int column) {
        static const char* const kBody[2][4] = {{"売上", "", "1000", "bar"},
                                                {"当期利益", "400", "", "bar"}};
        return FromUtf8(kBody[row][column]);
    };
    return source;
}

// Cells 0 and 10 are joined into the title line, the cells from 30 are the header and those from
// 50 the totals. Cell 20, the subtitle, is left out here, and cells 33 and 53 belong to the column
// that is not copied.
const std::map<int, std::string> kCaptions{
    {0, "2004年4月～2005年3月"},
    {10, "損益計算書"},
    {30, "科目"},
    {31, "費用"},
    {32, "収益"},
    {33, "内訳(%)"},
    {50, "計"},
    {51, "1000"},
    {52, "1000"},
    {53, "ignored"},
};

// The first call gives the range backwards, 1 to 0, and must still yield both rows in table order.
// The second gives it forwards in the comma form, where captions and names are quoted and amounts
// are not.
TEST(SyukeiTableText, LinesAroundTheRowsInBothForms) {
    SyukeiCopySource source = DetailSource(kCaptions);
    EXPECT_EQ(ToUtf8(SyukeiTableText(source, 1, 0, '\t')),
              "2004年4月～2005年3月：損益計算書\r\n"
              "科目\t費用\t収益\r\n"
              "売上\t\t1000\r\n"
              "当期利益\t400\t\r\n"
              "計\t1000\t1000\r\n");
    EXPECT_EQ(ToUtf8(SyukeiTableText(source, 0, 1, ',')),
              "\"2004年4月～2005年3月：損益計算書\"\r\n"
              "\"科目\",\"費用\",\"収益\"\r\n"
              "\"売上\",,1000\r\n"
              "\"当期利益\",400,\r\n"
              "\"計\",1000,1000\r\n");
}

// Title and header come with the first row and totals with the last, so row 0 alone has no totals
// and row 1 alone has no header.
TEST(SyukeiTableText, TitleAndTotalsOnlyWithTheirRowsAndASubtitleWhenThereIsOne) {
    std::map<int, std::string> captions = kCaptions;
    captions[20] = "（現金）";
    SyukeiCopySource source = DetailSource(captions);
    EXPECT_EQ(ToUtf8(SyukeiTableText(source, 0, 0, ',')),
              "\"2004年4月～2005年3月：損益計算書：（現金）\"\r\n"
              "\"科目\",\"費用\",\"収益\"\r\n"
              "\"売上\",,1000\r\n");
    EXPECT_EQ(ToUtf8(SyukeiTableText(source, 1, 1, '\t')), "当期利益\t400\t\r\n計\t1000\t1000\r\n");
    // With a third row in the table, row 1 is no longer the last one and the same call loses its
    // totals line.
    source.rowCount = 3;
    EXPECT_EQ(ToUtf8(SyukeiTableText(source, 1, 1, '\t')), "当期利益\t400\t\r\n");
}

}  // namespace
}  // namespace ledgora
