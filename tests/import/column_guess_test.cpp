// Guessing the column roles from header names, or from the rows when there is no header.
#include <gtest/gtest.h>

#include "import/column_roles.h"
#include "import/delimited_rows.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using R = ColumnRole;

// The literals are UTF-8 while the splitter is handed the output of FromUtf8, so header names are
// matched in the program's own encoding. The flag says whether the table is to be read as a
// journal, with a debit and a credit side, or as a statement.
ColumnGuess Guess(const char* text, bool journal = false) {
    return GuessColumns(SplitDelimited(FromUtf8(text), ',').rows, journal);
}

TEST(ColumnGuess, FromHeaderNames) {
    // headerRows counts the rows before the first data row, titles included: in the signed amount
    // case 明細, the 期間 row and the header itself make 3. The card case has two amount columns, and
    // the one Amount role goes to 利用金額.
    struct Case {
        const char* name;
        const char* text;
        bool journal;
        ColumnRoles roles;
        std::size_t headerRows;
    } cases[] = {
        {"bank",
         "取引日,摘要,出金金額,入金金額,残高,メモ\n2026/1/5,a,100,,900,\n",
         false,
         {R::Date, R::Text, R::Out, R::In, R::Balance, R::Memo},
         1},
        {"card, the payment column left out",
         "利用日,利用店名,利用金額,今回支払金額\n"
         "2026/1/5,a,100,100\n",
         false,
         {R::Date, R::Text, R::Amount, R::Ignore},
         1},
        {"signed amount after two title rows",
         "明細\n期間,2026年1月\nDate,Description,Amount\n"
         "2026-01-05,Coffee,-480\n",
         false,
         {R::Date, R::Text, R::Amount},
         3},
        {"journal of another program",
         "日付,借方勘定科目,借方補助科目,貸方勘定科目,貸方補助科目,金額\n"
         "2026/1/5,消耗品費,,現金,,100\n",
         true,
         {R::Date, R::DebitKamoku, R::DebitTekiyo, R::CreditKamoku, R::CreditTekiyo, R::Amount},
         1},
    };
    for (const Case& c : cases) {
        ColumnGuess guess = Guess(c.text, c.journal);
        EXPECT_TRUE(guess.fromHeader) << c.name;
        EXPECT_EQ(guess.roles, c.roles) << c.name;
        EXPECT_EQ(guess.headerRows, c.headerRows) << c.name;
    }
}

TEST(ColumnGuess, FromContentsWithoutHeader) {
    // The third and fourth columns are filled in alternate rows and the fifth in both. The figures
    // agree with Out, In and Balance: 9000 plus the incoming 500 gives 9500.
    ColumnGuess threeNumbers = Guess("2026/1/5,カード,1000,,9000\n2026/1/6,振込,,500,9500\n");
    EXPECT_FALSE(threeNumbers.fromHeader);
    EXPECT_EQ(threeNumbers.roles, (ColumnRoles{R::Date, R::Text, R::Out, R::In, R::Balance}));
    EXPECT_EQ(threeNumbers.headerRows, 0u);
    // A lone number column becomes a signed Amount, and the date is found by its contents, since
    // it stands second here.
    ColumnGuess oneNumber = Guess("x,2026/1/5,-480\nx,2026/1/6,1200\n");
    EXPECT_EQ(oneNumber.roles, (ColumnRoles{R::Text, R::Date, R::Amount}));
}

TEST(ColumnRoles, NamesAndCaptions) {
    for (ColumnRole role :
         {R::Ignore, R::Date, R::Text, R::Out, R::In, R::Amount, R::Balance, R::Memo,
          R::DebitKamoku, R::DebitTekiyo, R::CreditKamoku, R::CreditTekiyo}) {
        // This starting value is also the first role tested, so for Ignore the returned true is
        // what shows that the name was recognised.
        ColumnRole read = R::Ignore;
        EXPECT_TRUE(ColumnRoleOfName(ColumnRoleName(role), read));
        EXPECT_EQ(read, role);
    }
    std::vector<std::string> captions;
    for (ColumnRole role :
         {R::Ignore, R::Date, R::Text, R::Out, R::In, R::Amount, R::Balance, R::Memo}) {
        captions.push_back(ToUtf8(ColumnRoleCaption(role)));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"無視", "日付", "摘要", "出金", "入金", "金額",
                                                  "残高", "メモ"}));
}

}  // namespace
}  // namespace ledgora
