// Text export: rows of both forms, periods of each kind, proposed names and the file written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "dic/book_settings.h"
#include "exchange/export_file_writer.h"
#include "exchange/export_rows.h"
#include "exchange/text_export.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::LineRow;

// The accounts and descriptions every case uses.
void AddItems(BookBuilder& builder) {
    builder.Kamoku("現金", kClassAsset);
    builder.Kamoku("普通預金", kClassAsset);
    builder.Kamoku("売上", kClassRevenue);
    builder.Kamoku("交通費", kClassExpense);
    builder.Kamoku("旅費", kClassExpense);
    builder.Tekiyo("電車");
    builder.Tekiyo("立替");
    // Nine characters twice make 18, or 36 bytes in code page 932.
    builder.Kamoku("長期前払費用償却分長期前払費用償却分", kClassExpense);
    // Holds a comma, which quoting must cover, and a quote, which must be doubled.
    builder.Kamoku("表示,ソ\"", kClassExpense);
    builder.Tekiyo("\"特\"");
}

class TextExport : public ::testing::Test {
protected:
    TextExport() : builder_(book_) { AddItems(builder_); }

    // The export of one line put into month book 3 of 2004 (or the given month).
    static std::string OneLine(const LineRow& row, ExportForm form, int month = 3) {
        // A new book for each call keeps the lines of one case out of the next; the fixture's own
        // book is not touched.
        Book book;
        BookBuilder builder(book);
        AddItems(builder);
        builder.Lines(2004, month, {row});
        // The result is still in code page 932, so callers convert it before comparing it with
        // UTF-8 text.
        return BuildExport(book, {ExportKind::Month, 2004, month, form}).bytes;
    }

    // Must stay declared before builder_: members are built in the order of their declaration, and
    // builder_ takes this book.
    Book book_;
    BookBuilder builder_;
};

// A journal row is date, debit amount, debit account, description, credit account, credit amount.
// A side without an account gets the amount 0, as in 5000 and 0 for a line with only 旅費. The two
// descriptions are joined by one space; ※ counts as none and leaves no space behind.
TEST_F(TextExport, RowsOfBothForms) {
    struct Case {
        const char* name;
        LineRow row;
        // A cash-book row is date, the other account, description, income, expense, cash account.
        // Cash on the debit side makes the line income, on the credit side expense. The
        // description comes from the other account's side: with 電車 beside 現金 and 立替 beside 売上 the
        // row shows 立替. Between 普通預金 and 現金, a credit to 現金 makes 普通預金 the other account and 800
        // an expense.
        ExportForm form;
        // Amounts are rounded to whole yen, halves away from zero: 2.5 gives 3, where rounding to
        // even would give 2, and -1234.6 gives -1235. Long names are written whole.
        const char* utf8;
    } cases[] = {
        {"journal, complete entry",
         {"3/15", "交通費", "", 1200, "現金", ""},
         ExportForm::Siwaketyo,
         "2004/3/15,1200,\"交通費\",\"\",\"現金\",1200\n"},
        {"journal, debit side only",
         {"3/15", "旅費", "", 5000, "", ""},
         ExportForm::Siwaketyo,
         "2004/3/15,5000,\"旅費\",\"\",\"\",0\n"},
        {"journal, credit side only",
         {"3/15", "", "", 5000, "現金", ""},
         ExportForm::Siwaketyo,
         "2004/3/15,0,\"\",\"\",\"現金\",5000\n"},
        {"journal, both descriptions",
         {"3/15", "旅費", "電車", 300, "現金", "立替"},
         ExportForm::Siwaketyo,
         "2004/3/15,300,\"旅費\",\"電車 立替\",\"現金\",300\n"},
        {"journal, debit description only",
         {"3/15", "旅費", "電車", 300, "現金", ""},
         ExportForm::Siwaketyo,
         "2004/3/15,300,\"旅費\",\"電車\",\"現金\",300\n"},
        {"journal, placeholder is empty",
         {"3/15", "旅費", "※", 300, "現金", "立替"},
         ExportForm::Siwaketyo,
         "2004/3/15,300,\"旅費\",\"立替\",\"現金\",300\n"},
        {"journal, negative amount",
         {"3/5", "旅費", "", -1234.6, "現金", ""},
         ExportForm::Siwaketyo,
         "2004/3/5,-1235,\"旅費\",\"\",\"現金\",-1235\n"},
        {"journal, names longer than sixteen characters, a half yen",
         {"3/15", "長期前払費用償却分長期前払費用償却分", "立替", 2.5,
          "長期前払費用償却分長期前払費用償却分", "電車"},
         ExportForm::Siwaketyo,
         "2004/3/15,3,\"長期前払費用償却分長期前払費用償却分\",\"立替 電車\","
         "\"長期前払費用償却分長期前払費用償却分\",3\n"},
        {"cash book, income line",
         {"3/15", "現金", "", 3000, "売上", ""},
         ExportForm::Suitotyo,
         "2004/3/15,\"売上\",\"\",3000,0,\"現金\"\n"},
        {"cash book, income description",
         {"3/15", "現金", "電車", 3000, "売上", "立替"},
         ExportForm::Suitotyo,
         "2004/3/15,\"売上\",\"立替\",3000,0,\"現金\"\n"},
        {"cash book, expense line",
         {"3/15", "交通費", "電車", 1200, "現金", "※"},
         ExportForm::Suitotyo,
         "2004/3/15,\"交通費\",\"電車\",0,1200,\"現金\"\n"},
        {"journal, quotes inside names doubled",
         {"3/15", "表示,ソ\"", "\"特\"", 10, "現金", "立替"},
         ExportForm::Siwaketyo,
         "2004/3/15,10,\"表示,ソ\"\"\",\"\"\"特\"\" 立替\",\"現金\",10\n"},
        {"cash book, quotes inside names doubled",
         {"3/15", "表示,ソ\"", "\"特\"", 10, "現金", ""},
         ExportForm::Suitotyo,
         "2004/3/15,\"表示,ソ\"\"\",\"\"\"特\"\"\",0,10,\"現金\"\n"},
        {"cash book, deposit is the account",
         {"3/1", "普通預金", "", 800, "現金", ""},
         ExportForm::Suitotyo,
         "2004/3/1,\"普通預金\",\"\",0,800,\"現金\"\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(OneLine(c.row, c.form)), c.utf8) << c.name;
    }
}

// A name's field as the export writes it: quoted, a quote inside doubled.
std::string Quoted(const std::string& name) {
    // Builds the expected field apart from the export's own code. The name x"y becomes "x""y", six
    // bytes for three.
    std::string field = "\"";
    for (char c : name) {
        field += c == '"' ? "\"\"" : std::string(1, c);
    }
    return field + "\"";
}

// Rows are put together from slots of a fixed size, on a path without checks when every name
// fits its slot (copied whole, or in half a slot when every name fits that) and every date of
// the month is a plain one, else on a checked path; all must give the same text for names of
// every width, amounts of every length and sign, the previous December of a January book, and
// (checked) a damaged date.
TEST(TextExportRows, EveryNameWidthAndAmountLengthGivesTheSameTextOnBothPaths) {
    std::vector<double> amounts;
    // Each power of ten from 1 to 1e9 is taken with its two neighbours, so the number of digits
    // changes within each group, as from 999 to 1000. With both signs that makes 60 amounts, 0 and
    // -0 among them. The powers are exact in a double, so the loop does reach 1e9.
    for (double power = 1; power <= 1e9; power *= 10) {
        for (double amount : {power - 1, power, power + 1}) {
            amounts.insert(amounts.end(), {amount, -amount});
        }
    }
    // The last two, 0.5 and -2.5, are the amounts that need rounding.
    amounts.insert(amounts.end(), {1e7 - 1, -1e7 + 1, -1e7, 1e8 - 1, 1e8, 0.5, -2.5});
    for (std::size_t longest : {16, 32, 40}) {
        for (bool damaged : {false, true}) {
            // Each round fills a book of its own, so a long name or the damaged date of one round
            // cannot decide how the next is written.
            Book book;
            BookBuilder builder(book);
            builder.Kamoku("現金", kClassAsset);
            std::vector<std::string> names = {"x\"y"};  // doubled, three bytes in the file
            for (std::size_t width = 1; width <= longest; ++width) {
                // The letters repeat after 26 widths, but names of the same letter differ in
                // length, so no two are alike: width 1 is "b", width 27 is "b" 27 times.
                names.push_back(std::string(width, 'a' + static_cast<char>(width % 26)));
            }
            for (const std::string& name : names) {
                builder.Kamoku(name, kClassExpense);
                // Each name is registered as a description too, so all widths turn up in both
                // fields.
                builder.Tekiyo(name);
            }
            std::string journal;
            std::string cashBook;
            // There are 67 rows and at most 41 names, so each name is used at least once as an
            // account and once as a description.
            for (std::size_t row = 0; row < amounts.size(); ++row) {
                const std::string& name = names[row % names.size()];
                // Three places further on in the list, so the two names in a row always have
                // different widths.
                const std::string& tekiyo = names[(row + 3) % names.size()];
                // Every fourth row falls in December, and its year must be the one before the
                // book's. Rows of both years thus alternate within one month.
                int month = row % 4 == 0 ? 12 : 1;
                // Runs from 0 to 31. Day 0 is no calendar day but is expected as it stands: row 0
                // gives "2003/12/0".
                int day = static_cast<int>(row % 32);
                std::string date = std::to_string(month) + "/" + std::to_string(day);
                builder.Lines(2004, 1, {{date, name, tekiyo, amounts[row], "現金", ""}});
                std::string field = Quoted(name);
                std::string tekiyoField = Quoted(tekiyo);
                std::string prefix = (month == 12 ? "2003/12/" : "2004/1/") + std::to_string(day);
                // The expected digits come from AmountText, so the amounts in a row must read as
                // that function writes them.
                std::string amount = AmountText(amounts[row]);
                journal += prefix + "," + amount + "," + field + "," + tekiyoField + ",\"現金\"," +
                           amount + "\n";
                // 現金 is on the credit side in each row, so the amount belongs under expense and
                // income is 0, even where the amount is negative.
                cashBook +=
                    prefix + "," + field + "," + tekiyoField + ",0," + amount + ",\"現金\"\n";
            }
            if (damaged) {
                // Month 13 and day 40 are written as they are. Only month 12 takes the previous
                // year, so this row keeps the book's own 2004. names[1] is the one-letter name
                // "b".
                builder.Lines(2004, 1, {{"13/40", names[1], "", 7, "現金", ""}});
                journal += "2004/13/40,7," + Quoted(names[1]) + ",\"\",\"現金\",7\n";
                cashBook += "2004/13/40," + Quoted(names[1]) + ",\"\",0,7,\"現金\"\n";
            }
            std::string what =
                "longest name " + std::to_string(longest) + (damaged ? ", damaged date" : "");
            // Both forms are read from the same book, one after the other.
            EXPECT_EQ(
                ToUtf8(
                    BuildExport(book, {ExportKind::Month, 2004, 1, ExportForm::Siwaketyo}).bytes),
                journal)
                << what;
            EXPECT_EQ(
                ToUtf8(BuildExport(book, {ExportKind::Month, 2004, 1, ExportForm::Suitotyo}).bytes),
                cashBook)
                << what;
        }
    }
}

TEST_F(TextExport, BytesAreCodePage932WithLineFeedRows) {
    // The second line has only a date and adds no bytes.
    builder_.Lines(2004, 3, {{"3/15", "交通費", "", 1200, "現金", ""}, {"3/16"}});
    ExportFile file = BuildExport(book_, {ExportKind::Month, 2004, 3, ExportForm::Siwaketyo});
    // Compared as bytes because a comparison after ToUtf8 would not show the file's encoding. The
    // row ends in 0A alone, without 0D.
    EXPECT_EQ(testing::ToHex(file.bytes),
              "32 30 30 34 2F 33 2F 31 35 2C 31 32 30 30 2C 22 8C F0 92 CA 94 EF 22 2C 22 22 2C "
              "22 8C BB 8B E0 22 2C 31 32 30 30 0A");
    EXPECT_EQ(file.proposedName, "仕訳帳M200403"_j);
}

TEST_F(TextExport, DecemberLinesOfTheJanuaryBookTakeThePreviousYear) {
    // A line's date has only month and day, so the year comes from the book that holds it: month
    // 12 in the book of January 2004 means 2003.
    EXPECT_EQ(ToUtf8(OneLine({"12/28", "旅費", "", 10, "現金", ""}, ExportForm::Siwaketyo, 1)),
              "2003/12/28,10,\"旅費\",\"\",\"現金\",10\n");
    EXPECT_EQ(ToUtf8(OneLine({"12/28", "現金", "", 10, "売上", ""}, ExportForm::Suitotyo, 1)),
              "2003/12/28,\"売上\",\"\",10,0,\"現金\"\n");
    // Only the January book holds the previous December.
    EXPECT_EQ(ToUtf8(OneLine({"11/28", "旅費", "", 10, "現金", ""}, ExportForm::Siwaketyo, 12)),
              "2004/11/28,10,\"旅費\",\"\",\"現金\",10\n");
}

// Found lines from several month books in a row: each takes the year of its own book, the
// December line of a January book the previous one, and a position past its month nothing.
TEST_F(TextExport, FoundLinesTakeTheDatesOfTheirOwnBooks) {
    // The December line comes first, so position 0 in this book is 12/28 and position 1 is 1/5.
    builder_.Lines(2004, 1,
                   {{"12/28", "旅費", "", 10, "現金", ""}, {"1/5", "旅費", "", 20, "現金", ""}});
    builder_.Lines(2004, 3, {{"12/1", "旅費", "", 30, "現金", ""}});
    builder_.Lines(2005, 1, {{"12/2", "旅費", "", 40, "現金", ""}});
    // Year, month and position counted from 0. The rows follow this order, not the dates, and the
    // line named twice is written twice. March has no position 5, so six entries give five rows.
    // The 12/1 line in the March book keeps 2004, while 12/2 in the book of January 2005 also
    // becomes 2004.
    std::vector<FoundLine> found = {{2004, 1, 1}, {2004, 1, 0}, {2004, 3, 0},
                                    {2004, 3, 5}, {2005, 1, 0}, {2004, 1, 0}};
    std::string rows;
    TextWriter writer(StringSink(rows));
    WriteFoundLineRows(book_, ExportForm::Siwaketyo, found, writer);
    // The rows are compared only after the writer has finished.
    writer.Finish();
    EXPECT_EQ(ToUtf8(rows),
              "2004/1/5,20,\"旅費\",\"\",\"現金\",20\n"
              "2003/12/28,10,\"旅費\",\"\",\"現金\",10\n"
              "2004/12/1,30,\"旅費\",\"\",\"現金\",30\n"
              "2004/12/2,40,\"旅費\",\"\",\"現金\",40\n"
              "2003/12/28,10,\"旅費\",\"\",\"現金\",10\n");
}

// A name is still proposed when there is nothing to write.
TEST_F(TextExport, AMonthWithOnlyItsBlankLineGivesNoBytes) {
    builder_.Lines(2004, 3, {{"3/1"}});
    ExportFile file = BuildExport(book_, {ExportKind::Month, 2004, 3, ExportForm::Suitotyo});
    EXPECT_EQ(file.bytes, "");
    EXPECT_EQ(file.proposedName, "出納帳M200403"_j);
}

TEST_F(TextExport, PeriodsAndNamesOfEachKind) {
    // One line in every month from 2003/1 to 2006/12 except in 2005, which has no book.
    for (int year : {2003, 2004, 2006}) {
        for (int month = 1; month <= 12; ++month) {
            std::string date = std::to_string(month) + "/1";
            // The amount spells the line's own month, 200405 for May 2004, so the amounts in the
            // exported text show which months it covers.
            builder_.Lines(year, month, {{date, "旅費", "", double(year * 100 + month), "", ""}});
        }
    }
    struct Case {
        const char* name;
        // A year closes with this month. With 3, May 2004 belongs to the year from 2004/4 to
        // 2005/3; as 2005 has no book, 9 rows are left, April to December. March 2004 belongs to
        // 2003/4 to 2004/3, 12 rows. With 1, January 2004 closes the year that began in 2003/2.
        int settlementMonth;
        ExportKind kind;
        int year, month;
        // A year's name carries the month it closes, even where no book reaches that far, as in
        // Y200503. The name for all years ends in 12 whatever the settlement month: A200612 with
        // settlement in March.
        const char* proposed;
        const char* firstAmount;
        const char* lastAmount;
        int rows;
    } cases[] = {
        {"month", 3, ExportKind::Month, 2004, 5, "仕訳帳M200405", "200405", "200405", 1},
        {"year, month after settlement", 3, ExportKind::Year, 2004, 5, "仕訳帳Y200503", "200404",
         "200412", 9},
        {"year, month up to settlement", 3, ExportKind::Year, 2004, 3, "仕訳帳Y200403", "200304",
         "200403", 12},
        {"year, settlement in December", 12, ExportKind::Year, 2004, 5, "仕訳帳Y200412", "200401",
         "200412", 12},
        {"year, settlement in January", 1, ExportKind::Year, 2004, 1, "仕訳帳Y200401", "200302",
         "200401", 12},
        {"all years", 3, ExportKind::All, 2004, 5, "仕訳帳A200612", "200301", "200612", 36},
    };
    for (const Case& c : cases) {
        // All cases share one book, so each sets its month anew over the one left by the case
        // before.
        SetSetting(book_.GetDic(), Setting::SettlementMonth, c.settlementMonth);
        ExportFile file = BuildExport(book_, {c.kind, c.year, c.month, ExportForm::Siwaketyo});
        const std::string& bytes = file.bytes;
        EXPECT_EQ(ToUtf8(file.proposedName), c.proposed) << c.name;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), c.rows) << c.name;
        std::string first = bytes.substr(0, bytes.find('\n'));
        // The search starts before the closing line feed. With a single row it finds none, and
        // npos + 1 wraps to 0, so the last row is the first.
        std::string last = bytes.substr(bytes.rfind('\n', bytes.size() - 2) + 1);
        // The debit amount follows the first comma, and each amount here has six digits.
        EXPECT_EQ(first.substr(first.find(',') + 1, 6), c.firstAmount) << c.name;
        EXPECT_EQ(last.substr(last.find(',') + 1, 6), c.lastAmount) << c.name;
    }
    // Two of the periods run over 2005; reading them must not create that year in the book.
    EXPECT_FALSE(book_.HasYear(2005));
}

// With no years to span, the shown year is used for the name, with month 12 and not the shown 7.
TEST(TextExportEmptyBook, AllYearsOfABookWithoutYearsIsTheShownYear) {
    Book book;
    ExportFile file = BuildExport(book, {ExportKind::All, 2004, 7, ExportForm::Suitotyo});
    EXPECT_EQ(file.proposedName, "出納帳A200412"_j);
    EXPECT_EQ(file.bytes, "");
}

TEST(ExportFileWriter, WritesTheBytesOverAnExistingFile) {
    testing::TempDir dir;
    std::string path = dir.File("出力.csv");
    // The old text has 24 bytes and the new one 10. If the file were not cut, 14 old bytes would
    // stay behind the row.
    testing::WriteFileBytes(path, "an older and longer file");
    testing::RecordingPrompter prompter;
    ExportFileWriter writer;
    ASSERT_TRUE(writer.Open(path, prompter));
    ASSERT_TRUE(writer.Write("2004/3/15\n", prompter));
    // The file is read while the writer still exists, so Write itself must have brought the bytes
    // there.
    EXPECT_EQ(testing::ReadFileBytes(path), "2004/3/15\n");
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST(ExportFileWriter, AFileThatCannotBeCreatedShowsFileOpenError) {
    testing::TempDir dir;
    testing::RecordingPrompter prompter;
    ExportFileWriter writer;
    // The folder is missing, and Open does not create it.
    EXPECT_FALSE(writer.Open(dir.File("missing/out.csv"), prompter));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"File Open Error"});
}

TEST(ExportFileWriter, AWriteErrorShowsTheFileMessage) {
    testing::RecordingPrompter prompter;
    ExportFileWriter writer;
    // On Linux this device can be opened, but each write to it fails as if the disk were full.
    // That puts the failure in Write and leaves Open successful.
    ASSERT_TRUE(writer.Open("/dev/full", prompter));
    EXPECT_FALSE(writer.Write("2004/3/15\n", prompter));
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"/dev/full へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"});
}

TEST(ExportFileWriter, RowsWrittenAsTheyAreMadeReachTheFileWhole) {
    testing::TempDir dir;
    std::string path = dir.File("out.csv");
    std::string expected;
    testing::RecordingPrompter prompter;
    ExportFileWriter writer;
    ASSERT_TRUE(writer.Open(path, prompter));
    ASSERT_TRUE(writer.Write(
        [&expected](TextWriter& rows) {
            // The rows come to 638,890 bytes: 238,890 digits and 8 more bytes in each of 50,000
            // rows. expected grows beside them, so a piece lost, repeated or out of order would
            // show.
            for (int row = 0; row < 50000; ++row) {
                std::string text = std::to_string(row) + ",\"現金\"\n"_j;
                expected += text;
                rows.Append(text);
                rows.Next();
            }
        },
        prompter));
    EXPECT_EQ(testing::ReadFileBytes(path), expected);
    // The same writer is opened again on another path after a finished file.
    ASSERT_TRUE(writer.Open("/dev/full", prompter));
    // All the rows go in as one piece, without Next. The callback cannot report the failure
    // itself, so Write has to return false, and the message must appear once, however many blocks
    // the text fills.
    EXPECT_FALSE(writer.Write([&expected](TextWriter& rows) { rows.Append(expected); }, prompter));
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"/dev/full へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"});
}

// A file of many blocks, over an older and longer one: its blocks are set aside ahead of the
// bytes in steps, and those past the end are given back at the close, so the file holds its
// own bytes and takes no more room than they need.
TEST(ExportFileWriter, AFileOfManyBlocksKeepsOnlyTheRoomItsBytesNeed) {
    testing::TempDir dir;
    std::string path = dir.File("out.csv");
    // 20 MiB, about twice the new size, so old room that was kept would show in the block count
    // below.
    testing::WriteFileBytes(path, std::string(20 << 20, 'x'));
    std::string expected;
    // Ends at the first row that reaches 10,498,105 bytes; the odd 12345 keeps the size off a
    // round number of MiB.
    for (int row = 0; expected.size() < (10u << 20) + 12345; ++row) {
        expected += std::to_string(row) + ",\"現金\",1200\n"_j;
    }
    testing::RecordingPrompter prompter;
    ExportFileWriter writer;
    ASSERT_TRUE(writer.Open(path, prompter));
    ASSERT_TRUE(writer.Write(
        [&expected](TextWriter& rows) {
            for (std::size_t at = 0; at < expected.size(); at += 4000) {
                // The pieces are cut every 4000 bytes without regard to rows, and substr shortens
                // the last one to what is left.
                rows.Append(std::string_view(expected).substr(at, 4000));
                rows.Next();
            }
        },
        prompter));
    EXPECT_EQ(testing::ReadFileBytes(path), expected);
    // The writer is still alive here, so the spare blocks must be given back by the time Write
    // returns.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // st_blocks counts units of 512 bytes and includes blocks past the end, which st_size would
    // not show. 1 MiB is allowed on top: about 11.5 million bytes in all, far below the 20,971,520
    // of the old file.
    EXPECT_LE(static_cast<std::size_t>(info.st_blocks) * 512, expected.size() + (1 << 20));
    EXPECT_TRUE(prompter.Texts().empty());
}

}  // namespace
}  // namespace ledgora
