// Pasting text as book lines: field scanning, filling, every notice, and where a paste stops.
#include <gtest/gtest.h>

#include "exchange/clipboard_lines.h"
#include "exchange/paste_field_scanner.h"
#include "exchange/paste_lines.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::RecordingPrompter;

using Texts = std::vector<std::string>;

// Checks how text becomes book lines, in two layers. PasteFieldScanner splits one line into
// fields; PasteLines inserts a book line before the cursor row, fills it from the fields in order
// and stops with a message at the first field it cannot use. Pasting changes the book and adds
// messages, so tests with several cases call Reset before each one. RowOf writes a book line as
// text, which shows how far a line was filled when the paste stopped.
const std::string kStop = "貼り付けを中断します。";

// The number counts the fields from 1: month, day, debit class, account and description, amount,
// then credit class, account and description.
std::string BadField(int number) {
    return "クリップボードのデータが不正です。" + std::to_string(number) +
           "番目の指定が不正または存在しません。" + kStop;
}

// A separator opens a field only if something follows it: "a\tb\t" has two fields, but "a\tb\t\r"
// has three, because the carriage return closes an empty one. A copied line with an empty last
// description depends on this to keep its ninth field.
TEST(PasteFieldScanner, FieldsOfALine) {
    struct Case {
        const char* name;
        const char* line;
        char separator;
        // Quotes around a whole field are dropped, and blanks are trimmed outside and inside them.
        // Quotes in the middle of a field stay in its text but still protect a separator: ab"c,d"e
        // is one field.
        Texts fields;
    } cases[] = {
        {"tab fields", "3\t15\t費用", '\t', {"3", "15", "費用"}},
        {"empty fields count", "a\t\tb", '\t', {"a", "", "b"}},
        {"a separator at the end opens no field", "a\tb\t", '\t', {"a", "b"}},
        {"a carriage return ends a field", "a\tb\r", '\t', {"a", "b"}},
        {"a separator before the return opens an empty field", "a\tb\t\r", '\t', {"a", "b", ""}},
        {"a return inside the line", "a\rb", '\t', {"a", "b"}},
        {"an empty line has no field", "", '\t', {}},
        {"quoted separator", "\"a,b\",c", ',', {"a,b", "c"}},
        {"quoted tab in tab form", "\"a\tb\"\tc", '\t', {"a\tb", "c"}},
        {"blanks and ideographic spaces", " 　現金　 \t x", '\t', {"現金", "x"}},
        {"blanks inside the quotes", " \" 現金　\" ,y", ',', {"現金", "y"}},
        {"empty quotes", "\"\",\"\"", ',', {"", ""}},
        {"a lone quote stays", "\"", ',', {"\""}},
        {"quotes inside a field", "ab\"c,d\"e,f", ',', {"ab\"c,d\"e", "f"}},
        {"the other separator is text", "a,b\tc", '\t', {"a,b", "c"}},
    };
    for (const Case& c : cases) {
        std::string line = FromUtf8(c.line);
        PasteFieldScanner scanner(line, c.separator);
        Texts fields;
        for (std::string field; scanner.Next(field);) {
            fields.push_back(ToUtf8(field));
        }
        EXPECT_EQ(fields, c.fields) << c.name;
    }
}

// A book with the dictionary every case uses and two lines in 2004/3.
class PasteLinesTest : public ::testing::Test {
protected:
    PasteLinesTest() { Reset(); }

    // The builder is made anew right after the book, since it works on the book it was given. The
    // new prompter drops the messages of the case before.
    void Reset() {
        book_ = std::make_unique<Book>();
        builder_ = std::make_unique<BookBuilder>(*book_);
        builder_->Kamoku("現金", kClassAsset);
        builder_->Kamoku("売上", kClassRevenue);
        builder_->Kamoku("交通費", kClassExpense);
        builder_->Tekiyo("電車");
        builder_->Tekiyo("現金");  // a description named like an account
        builder_->Lines(2004, 3, {{"3/1", "交通費", "", 100, "現金", ""}, {"3/2"}});
        prompter_ = RecordingPrompter();
    }

    // Row 1 puts the text between the two lines the book starts with. The text is given in UTF-8
    // and converted here.
    PasteResult Paste(const std::string& utf8, char separator = '\t', int row = 1) {
        return PasteLines(*book_, {2004, 3, row}, FromUtf8(utf8), separator, prompter_);
    }

    const MonthArray& Lines() { return book_->MonthLines(2004, 3); }

    // A line as "month/day debit,description,amount,credit,description" in UTF-8.
    std::string RowOf(int line) {
        const LineRecord& r = Lines().at(line);
        const Dic& dic = book_->GetDic();
        auto name = [&dic](int code) { return ToUtf8(dic.GetAtStringByCode(code)); };
        // The amount is multiplied by ten before the cast, so that one decimal stays visible: 12.5
        // is written as 125 and 1200 as 12000.
        return std::to_string(r.Month()) + "/" + std::to_string(r.Day()) + " " +
               name(r.debitKamoku) + "," + name(r.debitTekiyo) + "," +
               std::to_string(static_cast<long long>(r.amount * 10)) + "," + name(r.creditKamoku) +
               "," + name(r.creditTekiyo);
    }

    std::unique_ptr<Book> book_;
    std::unique_ptr<BookBuilder> builder_;
    RecordingPrompter prompter_;
};

// The two lines added here follow the two from Reset, so rows 0 to 3 are copied. They go into an
// empty April but keep the dates in the text, such as 2/28, which is why copying April gives the
// same text again.
TEST_F(PasteLinesTest, CopiedLinesPasteBackWithTheSameContents) {
    for (char separator : {'\t', ','}) {
        Reset();
        builder_->Lines(
            2004, 3, {{"2/28", "", "", 5000, "売上", "※"}, {"3/31", "現金", "電車", -12, "", ""}});
        std::string text = ClipboardLinesText(*book_, 2004, 3, 0, 3, separator);
        // Called directly rather than through Paste, because the copied text is already in CP932.
        PasteResult result = PasteLines(*book_, {2004, 4, 0}, text, separator, prompter_);
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(result.insertedLines, 4);
        EXPECT_EQ(ClipboardLinesText(*book_, 2004, 4, 0, 3, separator), text);
        EXPECT_EQ(book_->MonthLines(2004, 4).size(), 4u);
        EXPECT_TRUE(prompter_.Texts().empty());
    }
}

TEST_F(PasteLinesTest, LinesGoBeforeTheCursorRowInTextOrder) {
    PasteResult result = Paste(
        "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t\r\n"
        "3\t16\t資産\t現金\t\t800\t収益\t売上\t\r\n");
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.insertedLines, 2);
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(RowOf(0), "3/1 交通費,,1000,現金,");
    EXPECT_EQ(RowOf(1), "3/15 交通費,,12000,現金,");
    EXPECT_EQ(RowOf(2), "3/16 現金,,8000,売上,");
    EXPECT_EQ(RowOf(3), "3/2 ,,0,,");
    EXPECT_TRUE(prompter_.Texts().empty());
}

// A number is read as far as it goes: 3月 gives 3, 12.5円 gives 12.5, 1e3 gives 1000, and text
// without a number gives 0. Dates are not tested, so day 40 is kept. 現金 is both an account and a
// description here, and the position of the field decides which one is found.
TEST_F(PasteLinesTest, FieldValuesAsRead) {
    struct Case {
        const char* name;
        const char* text;
        char separator;
        const char* row;
    } cases[] = {
        {"comma form, quoted names",
         "3,15,\"費用\",\"交通費\",\"電車\",1200,\"資産\",\"現金\",\"\"", ',',
         "3/15 交通費,電車,12000,現金,"},
        {"names trimmed, looked up by class",
         " 3 \t 15 \t 費用 \t　交通費　\t現金\t1e3\t資産\t現金\t\r", '\t',
         "3/15 交通費,現金,10000,現金,"},
        {"numbers read from the start", "3月\t15日\t空白\t\t\t12.5円\t空白\t\t\r", '\t',
         "3/15 ,,125,,"},
        {"no number is zero, no range test", "x\t40\t空白\t\t\t-\t空白\t\t\r", '\t', "0/40 ,,0,,"},
        {"fifteen digits", "3\t15\t空白\t\t\t-999999999999999\t空白\t\t\r", '\t',
         "3/15 ,,-9999999999999990,,"},
        {"line feed rows, placeholder description", "12\t31\t空白\t\t\t0\t収益\t売上\t※\n", '\t',
         "12/31 ,,0,売上,※"},
        {"a line without a line feed", "1\t2\t空白\t\t\t0\t収益\t売上\t※", '\t', "1/2 ,,0,売上,※"},
    };
    for (const Case& c : cases) {
        Reset();
        EXPECT_TRUE(Paste(c.text, c.separator, 0).completed) << c.name;
        EXPECT_EQ(Lines().size(), 3u) << c.name;
        EXPECT_EQ(RowOf(0), c.row) << c.name;
        EXPECT_TRUE(prompter_.Texts().empty()) << c.name;
    }
}

// What is left in the line shows where filling stopped. Month and day are set together, so a line
// with a month alone stays at 0/0. An unknown class in field 7 leaves the debit side and the
// amount in place. An account has to belong to the class before it: 現金 is an asset and is not
// found under 費用. Fifteen digits are accepted, sixteen are not.
TEST_F(PasteLinesTest, ABadLineStopsWithItsNoticeAndKeepsWhatWasFilled) {
    const std::string notFound = "が辞書にありません。" + kStop;
    struct Case {
        const char* name;
        const char* text;
        std::string notice;
        const char* row;  // the inserted line afterwards
    } cases[] = {
        {"unknown debit class", "3\t15\t経費\t交通費\t\t1200\t資産\t現金\t\r\n", BadField(3),
         "3/15 ,,0,,"},
        {"unknown credit class", "3\t15\t費用\t交通費\t\t1200\t現金\t現金\t\r\n", BadField(7),
         "3/15 交通費,,12000,,"},
        {"account not in the dictionary", "3\t15\t費用\t旅費\t\t1200\t資産\t現金\t\r\n",
         "科目(旅費)" + notFound, "3/15 ,,0,,"},
        {"account of another class", "3\t15\t費用\t現金\t\t1200\t資産\t現金\t\r\n",
         "科目(現金)" + notFound, "3/15 ,,0,,"},
        {"description not in the dictionary", "3\t15\t費用\t交通費\tバス\t1200\t資産\t現金\t\r\n",
         "摘要(バス)" + notFound, "3/15 交通費,,0,,"},
        {"credit account not in the dictionary", "3\t15\t費用\t交通費\t\t1200\t負債\t現金\t\r\n",
         "科目(現金)" + notFound, "3/15 交通費,,12000,,"},
        {"credit description not in the dictionary",
         "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t売上\r\n", "摘要(売上)" + notFound,
         "3/15 交通費,,12000,現金,"},
        {"a tenth field", "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t\t0\r\n",
         "クリップボードのデータが不正です。余分な指定があります。" + kStop,
         "3/15 交通費,,12000,現金,"},
        {"eight fields and a trailing separator", "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t\n",
         BadField(9), "3/15 交通費,,12000,現金,"},
        {"month only", "3\r\n", BadField(2), "0/0 ,,0,,"},
        {"no amount", "3\t15\t費用\t交通費\t\t\n", BadField(6), "3/15 交通費,,0,,"},
        {"sixteen digits", "3\t15\t費用\t交通費\t\t1000000000000000\t資産\t現金\t\n", BadField(6),
         "3/15 交通費,,0,,"},
        {"an amount beyond any double", "3\t15\t費用\t交通費\t\t-1e999\t資産\t現金\t\n",
         BadField(6), "3/15 交通費,,0,,"},
        {"an empty line", "\n", BadField(1), "0/0 ,,0,,"},
    };
    for (const Case& c : cases) {
        Reset();
        PasteResult result = Paste(c.text, '\t', 0);
        EXPECT_FALSE(result.completed) << c.name;
        // The line is inserted before its fields are read, so a line that fails still counts and
        // stays in the month.
        EXPECT_EQ(result.insertedLines, 1) << c.name;
        EXPECT_EQ(prompter_.Texts(), Texts{c.notice}) << c.name;
        EXPECT_EQ(Lines().size(), 3u) << c.name;
        EXPECT_EQ(RowOf(0), c.row) << c.name;
    }
}

// The first line stays complete and the second keeps its date. The third is never reached although
// it is valid: two lines are added, not three.
TEST_F(PasteLinesTest, StopsAtTheFirstBadLineWithoutSkippingIt) {
    PasteResult result = Paste(
        "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t\r\n"
        "3\t16\t費用\t旅費\t\t800\t資産\t現金\t\r\n"
        "3\t17\t費用\t交通費\t\t500\t資産\t現金\t\r\n");
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.insertedLines, 2);
    EXPECT_EQ(prompter_.Texts(), Texts{"科目(旅費)が辞書にありません。" + kStop});
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(RowOf(1), "3/15 交通費,,12000,現金,");
    EXPECT_EQ(RowOf(2), "3/16 ,,0,,");
    EXPECT_EQ(RowOf(3), "3/2 ,,0,,");
}

TEST_F(PasteLinesTest, AFullMonthStopsThePasteWithTheLimitNotice) {
    for (int line = 2; line < 999; ++line) {
        book_->InsertLineAt(2004, 3, line, 0);
    }
    PasteResult result = Paste(
        "3\t15\t空白\t\t\t1\t空白\t\t\r\n"
        "3\t16\t空白\t\t\t2\t空白\t\t\r\n");
    EXPECT_FALSE(result.completed);
    // The second line was refused before it was inserted, so unlike a line with a bad field it is
    // not counted. The limit message comes first, then the notice that the paste stops.
    EXPECT_EQ(result.insertedLines, 1);
    EXPECT_EQ(
        prompter_.Texts(),
        (Texts{"月の行数の上限(1000)に達しました。これ以上行を挿入することはできません。", kStop}));
    EXPECT_EQ(Lines().size(), 1000u);
    EXPECT_EQ(RowOf(1), "3/15 ,,10,,");
}

// A line feed ends a line and does not begin another, so one line with its line feed inserts one.
// A carriage return and line feed after it make a second line, even with nothing in it.
TEST_F(PasteLinesTest, TheTextEndsAtItsLastLineFeedOrAZeroByte) {
    std::string line = "3\t15\t空白\t\t\t1\t空白\t\t\r\n";
    struct Case {
        const char* name;
        // A std::string, since a plain literal would be cut at the zero byte and the case could
        // not show that the text after it is ignored.
        std::string text;
        int inserted;
    } cases[] = {
        {"nothing", "", 0},
        {"one line", line, 1},
        {"a zero byte ends the text", line + std::string(1, '\0') + line, 1},
        {"a blank line at the end is a line", line + "\r\n", 2},
    };
    for (const Case& c : cases) {
        Reset();
        PasteResult result = Paste(c.text);
        EXPECT_EQ(result.insertedLines, c.inserted) << c.name;
        EXPECT_EQ(Lines().size(), 2u + c.inserted) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
