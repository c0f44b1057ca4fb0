// The years block of the data file: its bytes, reading it back, and damaged blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/fatal_trap.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::FromHex;
using testing::ToHex;

// Compares the bytes a book saves with hex written out by hand, then feeds handmade bytes back to
// see what loading accepts and refuses. Save and DicBytes turn a book or a dictionary into bytes
// through an ArchiveWriter. The tests join a years block to the dictionary that has to follow it
// and pass the result to Book::Load through an ArchiveReader. Apart from the 8-byte amounts, the
// hex holds little-endian 16-bit numbers, so FF FF is -1. Counts are stored as upper bounds: -1
// means none and 0 means one.
std::string Repeat(const std::string& hex, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += hex + " ";
    }
    return out;
}

// The record of 1500 yen, debit 12, credit 10 with description 9, dated 3/15.
const std::string kRecordHex = "00 00 00 00 00 70 97 40 0C 00 00 00 0A 00 09 00 0F 03";
// A line that names only built-in codes, so it fits the dictionary of a new document.
const std::string kBuiltinRecordHex = "00 00 00 00 00 70 97 40 09 00 00 00 09 00 09 00 0F 03";
// One year in 46 bytes: upper bound 0 for a single year, D4 07 for 2004, -1 for January and
// February, 0 for the single March line, its 18-byte record, then -1 for April to December. That
// is 2 + 2 + 4 + 2 + 18 + 18. The cuts in the damage test are offsets into this layout.
const std::string kYearHex =
    "00 00 D4 07 " + Repeat("FF FF", 2) + "00 00 " + kRecordHex + " " + Repeat("FF FF", 9);

// The dictionary sits directly behind the years block, so these bytes complete a handmade block.
std::string DicBytes(const Dic& dic) {
    std::string out;
    ArchiveWriter writer(out);
    dic.Serialize(writer);
    return out;
}

std::string Save(const Book& book) {
    std::string out;
    ArchiveWriter writer(out);
    book.Serialize(writer);
    return out;
}

// A book whose three accounts get the codes 10, 11 and 12.
void AddMarchLine(BookBuilder& builder) {
    // The order of these calls fixes the codes: 現金 comes first and gets 10, the credit in
    // kRecordHex, and 消耗品費 comes third and gets 12, the debit.
    builder.Kamoku("現金", kClassAsset);
    builder.Kamoku("普通預金", kClassAsset);
    builder.Kamoku("消耗品費", kClassExpense);
    builder.Lines(2004, 3, {{"3/15", "消耗品費", "", 1500, "現金", "※"}});
}

TEST(BookArchive, YearsBlockBytes) {
    Book empty;
    // Without years the block shrinks to the upper bound -1.
    EXPECT_EQ(ToHex(Save(empty)), ToHex(FromHex("FF FF") + DicBytes(empty.GetDic())));

    Book book;
    BookBuilder builder(book);
    AddMarchLine(builder);
    std::string bytes = Save(book);
    ASSERT_EQ(FromHex(kYearHex).size(), 46u);
    EXPECT_EQ(ToHex(bytes.substr(0, 46)), ToHex(FromHex(kYearHex)));
    EXPECT_EQ(bytes.substr(46), DicBytes(book.GetDic()));
}

TEST(BookArchive, ReadingGivesBackTheSameBooksUnmodified) {
    Book book;
    BookBuilder builder(book);
    AddMarchLine(builder);
    // The rows cover a negative amount, a line with only a date, dates from the month before their
    // book and a year added out of order.
    builder.Lines(2003, 12, {{"12/1", "現金", "", -3, "", ""}, {"11/30"}});
    builder.Lines(2004, 1, {{"12/31", "", "※", 0.5, "普通預金", ""}});
    book.GetDic().SetSetting(kSettingDataMark, kDataMarkRenso);
    std::string bytes = Save(book);

    Book loaded;
    ArchiveReader reader(bytes);
    loaded.Load(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    // Saving again compares all that is written in one step; the checks below only sample single
    // values.
    EXPECT_EQ(Save(loaded), bytes);
    EXPECT_EQ(loaded.GetYearUpperBound(), 1);
    EXPECT_EQ(loaded.GetAmountText(2003, 12, 0), "-3");
    EXPECT_EQ(loaded.GetDateText(2004, 1, 0), "12/31");
    EXPECT_FALSE(loaded.IsModified());
}

TEST(BookArchive, TheFirstAndLastYearsAUserCanCreateRead) {
    std::string dic = DicBytes(Dic());
    // The upper bound 1 announces two years. 01 00 is year 1 and 0F 27 is 0x270F, or 9999, each
    // followed by twelve empty months.
    const std::string bytes =
        FromHex("01 00 01 00 " + Repeat("FF FF", 12) + "0F 27 " + Repeat("FF FF", 12)) + dic;
    Book book;
    ArchiveReader reader(bytes);
    book.Load(reader);
    EXPECT_EQ(book.GetFirstYear(), 1);
    EXPECT_EQ(book.GetLastYear(), 9999);
}

TEST(BookArchive, ReadingAcceptsWhatTheStoreNeverWrites) {
    // FE FF is -2 and 00 80 is -32768; both read as an empty list, just like -1. E8 03 is 1000,
    // the upper bound of 1001 lines, one more than InsertLineAt allows in a month, and loading
    // still keeps them all.
    struct Case {
        const char* name;
        std::string years;
        int yearUpperBound;
        int marchLines;
    } cases[] = {
        {"year upper bound below -1", "FE FF", -1, 0},
        {"line upper bound below -1",
         "00 00 D4 07 " + Repeat("FF FF", 2) + "00 80 " + Repeat("FF FF", 9), 0, 0},
        {"more than 1000 lines",
         "00 00 D4 07 " + Repeat("FF FF", 2) + "E8 03 " + Repeat(kBuiltinRecordHex, 1001) +
             Repeat("FF FF", 9),
         0, 1001},
    };
    for (const Case& c : cases) {
        Book book;
        std::string bytes = FromHex(c.years) + DicBytes(Dic());
        ArchiveReader reader(bytes);
        book.Load(reader);
        EXPECT_EQ(book.GetYearUpperBound(), c.yearUpperBound) << c.name;
        EXPECT_EQ(book.MonthLines(2004, 3).size(), std::size_t(c.marchLines)) << c.name;
    }
}

TEST(BookArchive, DamagedYearsBlocksAreFormatErrorsAndLeaveTheBookEmpty) {
    std::string year = FromHex(kYearHex);
    std::string dic = DicBytes(Dic());
    std::string emptyYear = "D4 07 " + Repeat("FF FF", 12);
    // Byte 7 splits February's upper bound, byte 27 is one short of the record's end and byte 44
    // drops December. FF 7F as an upper bound promises 32768 entries, far more than the bytes that
    // follow. Codes 10 and 12 in year do not exist in a new dictionary, which can be known only
    // once the dictionary behind the years has been read. Years must rise strictly and lie between
    // 1 and 9999.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no bytes", ""},
        {"half an upper bound", year.substr(0, 1)},
        {"cut inside the year", year.substr(0, 3)},
        {"cut inside a line upper bound", year.substr(0, 7)},
        {"cut inside a record", year.substr(0, 27)},
        {"cut before the last month", year.substr(0, 44)},
        {"line count beyond the file", FromHex("00 00 D4 07 FF 7F") + dic},
        {"year count beyond the file", FromHex("FF 7F D4 07") + dic},
        {"line code beyond the dictionary", year + dic},
        {"negative line code",
         FromHex("00 00 D4 07 00 00 00 00 00 00 00 70 97 40 09 00 00 00 FF FF 09 00 0F 03 " +
                 Repeat("FF FF", 11)) +
             dic},
        {"a year twice", FromHex("01 00 " + emptyYear + emptyYear) + dic},
        {"years descending", FromHex("01 00 " + emptyYear + "D3 07 " + Repeat("FF FF", 12)) + dic},
        {"cut inside the dictionary", year + dic.substr(0, 20)},
        {"year 0", FromHex("00 00 00 00 " + Repeat("FF FF", 12)) + dic},
        {"year 10000", FromHex("00 00 10 27 " + Repeat("FF FF", 12)) + dic},
        {"year 32767", FromHex("00 00 FF 7F " + Repeat("FF FF", 12)) + dic},
        {"year -32768", FromHex("00 00 00 80 " + Repeat("FF FF", 12)) + dic},
    };
    for (const Case& c : cases) {
        Book book;
        ArchiveReader reader(c.bytes);
        EXPECT_THROW(book.Load(reader), FormatError) << c.name;
        // The years may already be parsed when the dictionary fails, as in the cut inside it, so a
        // refused load must not leave them in the book.
        EXPECT_EQ(book.GetYearUpperBound(), -1) << c.name;
    }
}

// A March of lineCount lines of the given amount and date, all codes 9 but one field of one line.
std::string MarchOf(int lineCount, double amount, std::int16_t date, int line, int field,
                    std::int16_t code) {
    std::string records;
    for (int index = 0; index < lineCount; ++index) {
        std::int16_t codes[4] = {9, 9, 9, 9};
        if (index == line) {
            codes[field] = code;
        }
        // Amount at 0, four codes at 8, date at 16. Copying a whole struct would usually add
        // padding up to 24 bytes. memcpy keeps the host's byte order, which has to be
        // little-endian to match the file.
        char record[18];
        std::memcpy(record, &amount, 8);
        std::memcpy(record + 8, codes, 8);
        std::memcpy(record + 16, &date, 2);
        records.append(record, sizeof record);
    }
    // The count is stored less one, so 1001 lines become 1000.
    std::int16_t upperBound = static_cast<std::int16_t>(lineCount - 1);
    return FromHex("00 00 D4 07 " + Repeat("FF FF", 2)) +
           std::string(reinterpret_cast<const char*>(&upperBound), 2) + records +
           FromHex(Repeat("FF FF", 9)) + DicBytes(Dic());
}

// Every code field of every line of a long month is checked, whether the line falls in one of
// the groups the check takes together or after them, in a batch or across batches, and no
// amount or date is taken for a code, whatever its bytes.
TEST(BookArchive, EveryCodeOfALongMonthIsCheckedAndNothingElse) {
    const int lineCount = 1001;
    const auto highest = static_cast<std::int16_t>(Dic().GetUpperBound());
    for (int line : {0, 7, 8, 15, 511, 512, 519, 999, 1000}) {
        for (int field = 0; field < 4; ++field) {
            // The nearest invalid code on each side of the valid range.
            for (std::int16_t code : {static_cast<std::int16_t>(highest + 1), std::int16_t{-1}}) {
                std::string bytes = MarchOf(lineCount, 1500, 0x030F, line, field, code);
                ArchiveReader reader(bytes);
                Book book;
                EXPECT_THROW(book.Load(reader), FormatError)
                    << "line " << line << " field " << field << " code " << code;
            }
            // The highest code itself must pass, which pins the limit to the exact value.
            std::string bytes = MarchOf(lineCount, 1500, 0x030F, line, field, highest);
            ArchiveReader reader(bytes);
            Book book;
            EXPECT_NO_THROW(book.Load(reader)) << "line " << line << " field " << field;
        }
    }
    // -1.0 ends in the bytes F0 BF, and the largest negative double consists of four 16-bit words
    // that are all negative. Read as codes, these or the date -1 would make the load fail.
    for (double amount : {-1.0, -std::numeric_limits<double>::max()}) {
        std::string bytes = MarchOf(lineCount, amount, -1, 0, 0, 9);
        ArchiveReader reader(bytes);
        Book book;
        book.Load(reader);
        ASSERT_EQ(book.MonthLines(2004, 3).size(), std::size_t(lineCount));
        EXPECT_EQ(book.MonthLines(2004, 3)[1000].amount, amount);
        EXPECT_EQ(book.MonthLines(2004, 3)[1000].date, -1);
        EXPECT_EQ(Save(book), bytes);
    }
}

// Damage that still parses either is refused or gives a dictionary the aggregation order can
// number: no one-byte change of a small book reaches a fatal diagnostic at the first update.
TEST(BookArchive, NoOneByteDamageOfASmallBookEndsTheProgram) {
    Book book;
    BookBuilder builder(book);
    builder.Kamoku("現金", kClassAsset);
    builder.KamokuGroup("預金", kClassAsset);
    builder.Kamoku("A銀行", kClassAsset, "預金");
    builder.Kamoku("売上", kClassRevenue);
    builder.Tekiyo("家賃");
    builder.Lines(2004, 3, {{"3/15", "A銀行", "家賃", 1500, "売上", "※"}});
    const std::string bytes = Save(book);
    int loaded = 0;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        for (int value : {0x00, 0x01, 0x02, 0x06, 0x0A, 0x0E, 0xFF}) {
            // A fresh copy for each value keeps exactly one byte changed at a time.
            std::string damaged = bytes;
            damaged[offset] = static_cast<char>(value);
            ArchiveReader reader(damaged);
            Book read;
            try {
                read.Load(reader);
            } catch (const FormatError&) {
                // Refusal is a valid outcome. Another type of exception is not caught and fails
                // the test.
                continue;
            }
            ++loaded;
            EXPECT_EQ(testing::FatalTagOf([&] { read.SetSyukeiSequence(); }), "")
                << "byte " << offset << " = " << value;
        }
    }
    // Without this, the test would also pass if every copy were refused and no update ever ran.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace ledgora
