// Reading statement files: encodings, delimiters, quotes, line ends, header and footer rows,
// and the row order.
#include <gtest/gtest.h>

#include "import/delimited_rows.h"
#include "import/statement_encoding.h"
#include "import/statement_source.h"
#include "support/bytes.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Copies the table into nested vectors of UTF-8 strings, so that one EXPECT_EQ can compare and
// print it whole. The field count is asked for row by row, since rows may differ in length: the
// blank lines case gives a row of three fields and then one of two.
Rows Utf8Rows(const DelimitedRows& table) {
    Rows rows;
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        rows.emplace_back();
        for (std::size_t column = 0; column < table.FieldCount(row); ++column) {
            rows.back().push_back(ToUtf8(table.Field(row, column)));
        }
    }
    return rows;
}

TEST(StatementEncoding, DetectsAndDecodesIntoCodePage932) {
    std::string japanese = "日付,摘要\n1/2,ｶﾌｪ　コーヒー\n";
    struct Case {
        const char* name;
        std::string bytes;
        StatementEncoding chosen;
        StatementEncoding used;
        const char* error;  // UTF-8, empty when the bytes decode
    } cases[] = {
        {"UTF-8 with its byte order mark", "\xEF\xBB\xBF" + japanese, StatementEncoding::Auto,
         StatementEncoding::Utf8, ""},
        {"UTF-8 without it", japanese, StatementEncoding::Auto, StatementEncoding::Utf8, ""},
        {"code page 932", FromUtf8(japanese), StatementEncoding::Auto, StatementEncoding::Cp932,
         ""},
        {"code page 932 chosen", FromUtf8(japanese), StatementEncoding::Cp932,
         StatementEncoding::Cp932, ""},
        {"code page 932 read as UTF-8", "a\n" + FromUtf8(japanese), StatementEncoding::Utf8,
         StatementEncoding::Utf8, "UTF-8として読めない文字があります（2行目）。"},
        {"both encodings in one file", japanese + FromUtf8(japanese), StatementEncoding::Auto,
         StatementEncoding::Cp932, "UTF-8とシフトJISが混在しています（3行目）。"},
        {"a lone lead byte", "a\nb\n\x81", StatementEncoding::Cp932, StatementEncoding::Cp932,
         "シフトJISとして読めない文字があります（3行目）。"},
        {"empty", "", StatementEncoding::Auto, StatementEncoding::Auto, "ファイルが空です。"},
        {"only a byte order mark", "\xEF\xBB\xBF", StatementEncoding::Auto, StatementEncoding::Auto,
         "ファイルが空です。"},
        {"binary", std::string("PK\x03\x04\0\0", 6), StatementEncoding::Auto,
         StatementEncoding::Auto, "明細のテキストファイルではありません（バイナリファイルです）。"},
    };
    for (const Case& c : cases) {
        DecodedText decoded = DecodeStatement(c.bytes, c.chosen);
        EXPECT_EQ(ToUtf8(decoded.error), c.error) << c.name;
        // `used` and the text are compared only for rows that decode. Every such row holds the
        // same two lines, so a single expected text serves them all, and it also shows that the
        // byte order mark is dropped.
        if (decoded.error.empty()) {
            EXPECT_EQ(decoded.encoding, c.used) << c.name;
            EXPECT_EQ(decoded.text, FromUtf8(japanese)) << c.name;
        }
    }
}

TEST(StatementEncoding, UnicodeLookAlikesAndCharactersWithoutCode) {
    // The yen sign and the minus sign of UTF-8 files have look-alikes; 𠮷 has no code.
    DecodedText decoded = DecodeStatement("¥1,000,−5,𠮷野家", StatementEncoding::Utf8);
    // The yen sign becomes the single byte of the backslash, which Japanese fonts draw as a yen
    // sign. U+2212 becomes the full-width minus, and the character without a code leaves a mark in
    // its place while the text after it survives.
    EXPECT_EQ(decoded.text, "\\1,000," + FromUtf8("－") + "5," + kUnsavableMark + FromUtf8("野家"));
}

TEST(DelimitedRows, SplitsFieldsAndLines) {
    // Some rules the cases fix: a line end closes a row but opens no new one, so "c,d\r\n" ends
    // the table; a blank line gives no row; a delimiter at the very end still gives an empty last
    // field; a quote opens a quoted field only at its start, though blanks may come before it.
    struct Case {
        const char* name;
        const char* text;
        char delimiter;
        Rows rows;
    } cases[] = {
        {"comma, CR LF", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"tab, lone CR", "a\tb\rc\td", '\t', {{"a", "b"}, {"c", "d"}}},
        {"semicolon", "a;b,c\n", ';', {{"a", "b,c"}}},
        {"quoted delimiter and doubled quote", "\"a,\"\"b\"\"\",c\n", ',', {{"a,\"b\"", "c"}}},
        {"line break inside quotes",
         "\"1行目\r\n2行目\",x\ny,z",
         ',',
         {{"1行目\r\n2行目", "x"}, {"y", "z"}}},
        {"empty fields and blank lines", "a,,\n\n\n,b\n", ',', {{"a", "", ""}, {"", "b"}}},
        {"a quote inside a plain field stays", "ab\"c,d\n", ',', {{"ab\"c", "d"}}},
        {"an open quote runs to the end", "\"ab,c\nd", ',', {{"ab,c\nd"}}},
        {"trail bytes that look like separators", "ソ表,能\n", ',', {{"ソ表", "能"}}},
        {"blanks before a quote, text after it", "  \"a,b\"c,\"d\"\"\"\n", ',', {{"a,bc", "d\""}}},
        {"a delimiter at the very end", "a,\"b\",", ',', {{"a", "b", ""}}},
        {"quoted fields longer than eight bytes",
         "\"abcdefghij\",\"klmnopqrstuvwxyz\"\"q\"\"\",\"01234567\"\n\"abcdefghijk",
         ',',
         {{"abcdefghij", "klmnopqrstuvwxyz\"q\"", "01234567"}, {"abcdefghijk"}}},
    };
    for (const Case& c : cases) {
        // The splitter gets code page 932, not UTF-8. There the second byte of ソ, 表 and 能 is 0x5C,
        // the backslash, so these characters show that a trail byte is not taken for a character
        // of its own.
        SplitOutcome split = SplitDelimited(FromUtf8(c.text), c.delimiter);
        EXPECT_EQ(Utf8Rows(split.rows), c.rows) << c.name;
    }
}

TEST(DelimitedRows, DetectsTheDelimiter) {
    EXPECT_EQ(DetectDelimiter("a,b,c\n1,2,3\n"), ',');
    // The comma in "2,5" is a decimal comma: it appears in one line only, while the tab splits
    // both lines into three fields.
    EXPECT_EQ(DetectDelimiter("a\tb\tc\n1\t2,5\t3\n"), '\t');
    EXPECT_EQ(DetectDelimiter("a;b;c\n1;2,5;3\n1;2;3\n"), ';');
    // Semicolon and comma both occur once in each line, but the semicolons stand inside quotes and
    // must not count.
    EXPECT_EQ(DetectDelimiter("\"a;b\",c\n\"1;2\",3\n"), ',');
}

TEST(DelimitedRows, ProgressCanCancel) {
    std::string text;
    // 200000 lines of 18 bytes make 3.6 million bytes, enough for the splitter to report progress
    // at least twice.
    for (int row = 0; row < 200000; ++row) {
        text += "2026/1/2,abc,1000\n";
    }
    int reports = 0;
    SplitOutcome split = SplitDelimited(text, ',', [&](std::size_t done, std::size_t total) {
        EXPECT_LE(done, total);
        // The first report returns true and the second false. A count of exactly 2 at the end
        // therefore shows that the splitter stops asking once it has been told to stop.
        return ++reports < 2;
    });
    EXPECT_TRUE(split.cancelled);
    EXPECT_EQ(reports, 2);
}

// A bank's file: code page 932, a title and account line, the header, a total at the end.
const char* const kBankCsv =
    "\"ご利用明細\"\r\n\"口座番号\",\"普通 1234567\"\r\n"
    "\"年月日\",\"お取引内容\",\"お引出し\",\"お預入れ\",\"差引残高\"\r\n"
    "\"2026/12/01\",\"カード　セブンイレブン\",\"1,280\",\"\",\"1,234,720\"\r\n"
    "\"2026/12/02\",\"振込　ヤマダショウテン\",\"\",\"312,000\",\"1,546,720\"\r\n"
    "\"合計\",\"\",\"1,280\",\"312,000\",\"\"\r\n";

TEST(StatementSource, ReadsABankFileWithHeaderAndFooter) {
    StatementFormat format;
    // Nothing is set in `format`; what the load settled on is read from the format that comes back
    // inside the source.
    StatementSource source = LoadStatement(FromUtf8(kBankCsv), format);
    ASSERT_EQ(source.error, "");
    EXPECT_EQ(source.format.encoding, StatementEncoding::Cp932);
    EXPECT_EQ(source.format.delimiter, ',');
    // The three skipped rows are the title, the account line and the header itself. The total at
    // the end is not among them: it has no date and is counted in `skippedRows`.
    EXPECT_EQ(source.format.skipRows, 3);
    EXPECT_EQ(source.format.roles, (ColumnRoles{ColumnRole::Date, ColumnRole::Text, ColumnRole::Out,
                                                ColumnRole::In, ColumnRole::Balance}));
    // An ASSERT, because the lines below index the rows and must not run on a shorter list.
    ASSERT_EQ(source.rows.rows.size(), 2u);
    EXPECT_EQ(source.rows.skippedRows, 1u);
    const ImportRow& first = source.rows.rows[0];
    // Row numbers count from 1 in the file, the skipped rows included, so the first booking after
    // three of them is row 4.
    EXPECT_EQ(first.rowNumber, 4u);
    EXPECT_EQ(first.day, 1);
    // The sign comes from the column: 1,280 under Out is read as -1280, and 312,000 under In stays
    // positive.
    EXPECT_EQ(first.amount, -1280);
    EXPECT_EQ(ToUtf8(first.text), "カード　セブンイレブン");
    EXPECT_EQ(first.balance, 1234720);
    EXPECT_EQ(source.rows.rows[1].amount, 312000);
}

TEST(StatementSource, PutsNewestFirstRowsInDateOrder) {
    const char* card =
        "\xEF\xBB\xBF"
        "ご利用日,ご利用店名,ご利用金額,支払区分,今回お支払金額\n"
        "2026/12/20,ＡＭＡＺＯＮ,\"¥3,480\",1回,\"3,480\"\n"
        "2026/12/03,ドコモ,\"6,200\",1回,\"6,200\"\n"
        "2026/12/03,コンビニ,500,1回,500\n";
    StatementSource source = LoadStatement(card, {});
    ASSERT_EQ(source.error, "");
    EXPECT_TRUE(source.rows.newestFirst);
    EXPECT_EQ(source.format.roles[2], ColumnRole::Amount);
    // Two columns hold amounts. The first becomes the Amount column and the later one is ignored,
    // so that a purchase is not read twice.
    EXPECT_EQ(source.format.roles[4], ColumnRole::Ignore);
    ASSERT_EQ(source.rows.rows.size(), 3u);
    // Rows of one day keep the order the statement lists them in time: the newest-first file
    // is read backwards whole.
    EXPECT_EQ(ToUtf8(source.rows.rows[0].text), "コンビニ");
    EXPECT_EQ(ToUtf8(source.rows.rows[1].text), "ドコモ");
    EXPECT_EQ(source.rows.rows[2].amount, 3480);
    EXPECT_TRUE(source.rows.rows[2].amountRaisesBalance);
}

TEST(StatementSource, RowsThatCannotBeReadSayWhy) {
    const char* text =
        "日付,内容,金額\n"
        "2026/2/30,a,100\n"
        "2026/3/1,b,abc\n"
        "2026/3/2,c,1234567890123\n"
        "2026/3/3,d\n"
        "2026/3/4,e,\n"
        "2026/3/5,f,1.50\n"
        "10000/1/1,g,1\n";
    StatementSource source = LoadStatement(text, {});
    std::vector<std::string> reasons;
    // A row that cannot be read stays in the list with its own error, so the seven bad rows below
    // the header come back as rows 2 to 8. "5" has too few fields, while "6" has the third field
    // but leaves it empty.
    for (const ImportRow& row : source.rows.rows) {
        reasons.push_back(std::to_string(row.rowNumber) + ":" + ToUtf8(row.error));
    }
    EXPECT_EQ(reasons, (std::vector<std::string>{
                           "2:日付が暦にありません", "3:金額が数値ではありません",
                           "4:金額が12桁を超えています", "5:列が足りません", "6:金額がありません",
                           "7:金額に円未満の端数があります", "8:年が1から9999の範囲にありません"}));
}

// The rows' texts are views into the source's table; a file short enough to fit in a string
// object itself must keep them valid when the source is moved.
TEST(StatementSource, RowTextsOutliveAMoveOfTheSource) {
    StatementSource moved;
    {
        StatementSource source = LoadStatement("2026/1/2,ab,5\n", StatementFormat{});
        // `source` is destroyed at the end of this block. The file is only 14 bytes long, so text
        // kept inside a string object would be gone with it, and a view still pointing there would
        // dangle.
        moved = std::move(source);
    }
    ASSERT_EQ(moved.rows.rows.size(), 1u);
    EXPECT_EQ(moved.rows.rows[0].text, "ab");
}

TEST(StatementSource, RolesWithoutDateOrAmountAreRefused) {
    StatementFormat format;
    format.roles = {ColumnRole::Text, ColumnRole::Amount};
    EXPECT_EQ(ToUtf8(LoadStatement("a,1\n", format).error), "日付の列がありません。");
    // The second field of the file below looks like an amount, but roles set by the caller are
    // taken as they are: with that column marked Text the load is refused.
    format.roles = {ColumnRole::Date, ColumnRole::Text};
    EXPECT_EQ(ToUtf8(LoadStatement("2026/1/1,1\n", format).error), "金額の列がありません。");
}

TEST(StatementFile, RefusesWhatIsNoRegularFile) {
    testing::TempDir dir;
    std::string error;
    EXPECT_EQ(ReadStatementFile(dir.File("missing.csv"), error), "");
    EXPECT_EQ(ToUtf8(error), "ファイルを開けません。");
    EXPECT_EQ(ReadStatementFile(dir.File(""), error), "");
    EXPECT_EQ(ToUtf8(error), "通常のファイルではありません。");
    testing::WriteFileBytes(dir.File("a.csv"), "2026/1/1,a,1\n");
    EXPECT_EQ(ReadStatementFile(dir.File("a.csv"), error), "2026/1/1,a,1\n");
    // `error` still held the message of the failed call before, so this also checks that a
    // successful read clears it.
    EXPECT_EQ(error, "");
    EXPECT_EQ(
        ReadStatementFile(dir.File("a.csv"), error, [](std::size_t, std::size_t) { return false; }),
        "");
    EXPECT_EQ(ToUtf8(error), "読み込みを中止しました。");
}

}  // namespace
}  // namespace ledgora
