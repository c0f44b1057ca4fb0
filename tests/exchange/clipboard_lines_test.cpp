// Clipboard text of book lines: both forms, the separator setting and the selected rows.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "exchange/clipboard_lines.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/fatal_trap.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Checks the text that book lines become when copied, on a book with three lines in 2004/3 that
// include blank sides, a placeholder description and a fractional amount. The accounts and the
// description are entered before the lines that name them. LinesText turns the CP932 result into
// UTF-8 so that the cases stay readable, and one check compares the raw bytes.
class ClipboardLines : public ::testing::Test {
protected:
    ClipboardLines() : builder_(book_) {
        builder_.Kamoku("現金", kClassAsset);
        builder_.Kamoku("売上", kClassRevenue);
        builder_.Kamoku("交通費", kClassExpense);
        builder_.Tekiyo("電車");
        builder_.Lines(2004, 3,
                       {{"3/15", "交通費", "", 1200, "現金", ""},
                        {"2/28", "", "", 5000, "売上", "※"},
                        {"3/31", "現金", "電車", -1234.6, "", ""}});
    }

    std::string LinesText(int first, int last, char separator) {
        return ToUtf8(ClipboardLinesText(book_, 2004, 3, first, last, separator));
    }

    // Declared before the builder, which is constructed from it.
    Book book_;
    BookBuilder builder_;
};

// The month comes from the line itself, so the second line gives 2 although it is stored under
// March. The comma form quotes the names but not the numbers, and -1234.6 is rounded to -1235.
TEST_F(ClipboardLines, LineTextsOfBothForms) {
    struct Case {
        const char* name;
        int line;
        char separator;
        const char* utf8;
    } cases[] = {
        {"tab form", 0, '\t', "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t\r\n"},
        {"comma form", 0, ',', "3,15,\"費用\",\"交通費\",\"\",1200,\"資産\",\"現金\",\"\"\r\n"},
        {"blank debit side, placeholder description", 1, '\t',
         "2\t28\t空白\t\t\t5000\t収益\t売上\t※\r\n"},
        {"negative amount, blank credit side", 2, ',',
         "3,31,\"資産\",\"現金\",\"電車\",-1235,\"空白\",\"\",\"\"\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesText(c.line, c.line, c.separator), c.utf8) << c.name;
    }
    EXPECT_EQ(testing::ToHex(ClipboardLinesText(book_, 2004, 3, 0, 0, '\t')),
              "33 09 31 35 09 94 EF 97 70 09 8C F0 92 CA 94 EF 09 09 31 32 30 30 09 8E 91 8E 59 09 "
              "8C BB 8B E0 09 0D 0A");
}

// The rows count from 0 and both bounds are included, so with three lines row 3 is already outside
// the month and ends in a fatal error.
TEST_F(ClipboardLines, SelectedRowsInLineOrderWhicheverBoundCameFirst) {
    std::string all = LinesText(0, 0, '\t') + LinesText(1, 1, '\t') + LinesText(2, 2, '\t');
    EXPECT_EQ(LinesText(0, 2, '\t'), all);
    EXPECT_EQ(LinesText(2, 0, '\t'), all);
    EXPECT_EQ(LinesText(2, 1, '\t'), LinesText(1, 1, '\t') + LinesText(2, 2, '\t'));
    EXPECT_EQ(testing::FatalTagOf([&] { LinesText(1, 3, '\t'); }),
              "ClipboardLinesText:RowOutOfMonth");
}

// An unset form gives tabs; 1 and 2 both give commas.
TEST_F(ClipboardLines, SeparatorFollowsTheTextFormSetting) {
    EXPECT_EQ(ClipboardSeparator(book_.GetDic()), '\t');
    for (std::uint32_t form : {1u, 2u}) {
        SetSetting(book_.GetDic(), Setting::ClipboardForm, form);
        EXPECT_EQ(ClipboardSeparator(book_.GetDic()), ',') << form;
    }
}

}  // namespace
}  // namespace ledgora
