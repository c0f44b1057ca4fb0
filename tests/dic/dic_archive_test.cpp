// The dictionary block of the data file: exact bytes, round trips, format errors, the upgrade.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "dic/dic.h"
#include "dic/dic_rows.h"
#include "support/bytes.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::FromHex;
using ::testing::HasSubstr;
using testing::ShowListOf;
using testing::ToHex;

// A piece should end with a space, since the copies are joined without a separator and the result
// is spliced into longer hex text.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// The dictionary block of a file from before associative codes (a new document's block
// without the data mark), in parts.
const std::string kNames =
    "0A 00 00 08 89 C8 96 DA 8E AB 8F 91 08 93 45 97 76 8E AB 8F 91 06 8F 83 91 B9 89 76 "
    "06 8E 91 96 7B 8B E0 08 91 4F 8A FA 8C 4A 89 7A 04 8E 63 8D 82 04 91 B9 89 76 "
    "04 8F 94 8C FB 02 81 A6 ";
// Counts are 16-bit with the low byte first, so 0A 00 means ten lists, one per code. The strings
// from here on build on earlier ones, and as globals they are initialised in order of definition,
// so a string must stay below the parts it uses.
const std::string kListCount = "0A 00 ";
// The first list is preceded by a full class record: the tag FF FF, a schema word, the name length
// 0A 00 and the ten bytes of the name.
const std::string kClassRecord = "FF FF 00 00 0A 00 43 57 6F 72 64 41 72 72 61 79 ";
// A list body is a count followed by that many 16-bit codes. A list without members still holds
// the placeholder 0, so its count is 1.
const std::string kEmptyBody = "01 00 00 00 ";
// Later lists do not repeat the class record. 01 80 has the high bit set and refers to number 1,
// which the class record received when it was read.
const std::string kLaterList = "01 80 " + kEmptyBody;
// Code 2 shows code 9, so its count is 2: the placeholder and the member.
const std::string kCode2List = "01 80 02 00 00 00 09 00 ";
const std::string kCodes2To9Lists = kCode2List + Repeat(kLaterList, 7);
const std::string kLists = kListCount + kClassRecord + kEmptyBody + kLaterList + kCodes2To9Lists;
// Codes 0 to 8 have class 0 and code 9 has class 6, one 16-bit word per code.
const std::string kClassWords = Repeat("00 00 ", 9) + "06 00 ";
const std::string kParentWords = Repeat("00 00 ", 10);
const std::string kClasses = "0A 00 " + kClassWords;
const std::string kParents = "0A 00 " + kParentWords;
// The count 0F 00 announces 15 settings of four bytes each. Index 100 is beyond them, so a file
// with this part has no data mark and is upgraded on load.
const std::string kSettings =
    "0F 00 1F 00 00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 ";
const std::string kTexts = "00 00";
const std::string kAfterLists = kClasses + kParents + kSettings + kTexts;

std::string NewBlockHex() {
    return kNames + kLists + kAfterLists;
}

std::string Write(const Dic& dic) {
    std::string bytes;
    ArchiveWriter out(bytes);
    dic.Serialize(out);
    return bytes;
}

// Loading must use up the block exactly, because in a data file a byte left over here would shift
// whatever is read next. A FormatError is not caught here and reaches the caller.
Dic Read(const std::string& bytes) {
    ArchiveReader in(bytes);
    Dic dic;
    dic.Load(in);
    EXPECT_EQ(in.Remaining(), 0u);
    return dic;
}

TEST(DicArchive, NewDictionaryBlockIsByteExact) {
    // The default settings, zeros up to index 99, and the data mark 4 at index 100.
    const std::string newSettings =
        "65 00" + kSettings.substr(5) + Repeat("00 00 00 00 ", 85) + "04 00 00 00 ";
    std::string bytes = Write(Dic());
    // 248 is the size of the older block: 62 bytes of names, 78 of lists, 22 each of classes and
    // parents, 62 of settings and 2 of texts. The longer settings table adds 85 zeros and the data
    // mark, four bytes each.
    EXPECT_EQ(bytes.size(), 248u + 86 * 4);
    // Both sides go through ToHex, so spacing in the constants does not matter and a mismatch
    // prints as readable hex.
    EXPECT_EQ(ToHex(bytes),
              ToHex(FromHex(kNames + kLists + kClasses + kParents + newSettings + kTexts)));
}

TEST(DicArchive, RoundTripKeepsEveryByte) {
    Dic dic = DicOf({{"現金", kClassAsset},
                     {"経費", -kClassExpense, {13}},
                     {"", kClassBlank},
                     {"交通費", kClassExpense, {}, 11}},
                    {10, 11});
    dic.SetAtCObByCode(12, ShowListOf({}));               // a free code that owns a list
    int free = dic.AppendCode();                          // a free code without one
    dic.SetAtStringByCode(free, FromHex("81 FF A0 82"));  // not valid code page 932
    // A length that does not fit the one-byte form is written as FF and a 16-bit count, and 300 is
    // 0x012C, low byte first.
    dic.SetAtStringByCode(13, std::string(300, 'x'));     // written with FF 2C 01
    dic.SetSetting(2, 0xDEADBEEF);                        // reserved
    dic.SetSetting(57, 7);                                // an index the system never writes
    // With the mark in place the load leaves associative codes alone. An upgrade would assign
    // codes, change the bytes and set the modified flag.
    dic.SetSetting(kSettingDataMark, kDataMarkRenso);
    dic.SetStringSetting(3, "reserved");
    // These bytes must survive as plain content even though FF also introduces a long length.
    dic.SetStringSetting(77, FromHex("FF FE FF"));
    dic.SetAtRensoStrByCode(10, "1");

    std::string bytes = Write(dic);
    EXPECT_NE(bytes.find(FromHex("FF 2C 01")), std::string::npos);
    Dic read = Read(bytes);
    EXPECT_EQ(ToHex(Write(read)), ToHex(bytes));
    EXPECT_FALSE(read.IsModified());
    // The file does not count as changed after loading, yet the sequence is still reported dirty.
    EXPECT_TRUE(read.IsSequenceDirty());
    EXPECT_EQ(read.GetUpperBound(), free);
    // A code without a list and a code with an empty list are different states, and the file has
    // to keep them apart: code 14 gives a null pointer and code 12 does not.
    EXPECT_EQ(read.GetAtCObByCode(free), nullptr);
    EXPECT_NE(read.GetAtCObByCode(12), nullptr);
    EXPECT_EQ(read.GetSetting(57), 7u);
    EXPECT_EQ(read.GetAtRensoStrByCode(10), "1");
}

TEST(DicArchive, BytesThatDoNotParseAreFormatErrorsAndLeaveTheDictionary) {
    // The shared start stops just before the first list, so a case can supply its own first list
    // and then continue with laterLists, which covers code 1 onwards.
    const std::string head = kNames + kListCount;
    const std::string laterLists = kLaterList + kCodes2To9Lists + kAfterLists;
    struct Case {
        // Objects are numbered as they are read: the class record is 1 and the first list is 2.
        // After those, 03 00 refers to nothing yet, 01 00 refers to a class where a list is due,
        // and 02 00 refers to the first list again, which is refused because two codes may not
        // share one list.
        const char* name;
        const char* reason;  // part of the error's text
        // Several cases sit right at a limit. A class name length of 3F is accepted and then runs
        // out of data, while 40 is too long. Member 0A is code 10 where the codes end at 9. The
        // count 01 80 is 32769, above the signed 16-bit maximum of 32767, and is followed by that
        // many empty names.
        std::string hex;
    } cases[] = {
        {"bad class name", "unknown class",
         head + "FF FF 00 00 0A 00 43 57 6F 72 64 41 72 72 61 78 " + kEmptyBody + laterLists},
        {"long class name", "class name too long",
         head + "FF FF 00 00 40 00 " + Repeat("41 ", 64) + kEmptyBody},
        {"bad schema", "unknown schema",
         head + "FF FF 01 00 0A 00 43 57 6F 72 64 41 72 72 61 79 " + kEmptyBody + laterLists},
        {"class reference never assigned", "class reference never assigned",
         head + kLaterList + laterLists},
        {"class reference zero", "class reference never assigned",
         head + "00 80 " + kEmptyBody + laterLists},
        {"object reference never assigned", "object reference never assigned",
         head + kClassRecord + kEmptyBody + "03 00 " + kCodes2To9Lists + kAfterLists},
        {"object reference to the class record", "object reference never assigned",
         head + kClassRecord + kEmptyBody + "01 00 " + kCodes2To9Lists + kAfterLists},
        {"reference back to a list already read", "back to a shown list",
         head + kClassRecord + "02 00 00 00 05 00 02 00 " + kCodes2To9Lists + kAfterLists},
        {"long-form object tag", "long-form", head + "FF 7F 02 00 00 00 " + laterLists},
        {"truncated name", "end of file", kNames.substr(0, kNames.size() - 3)},
        {"truncated class name", "end of file", head + "FF FF 00 00 3F 00 " + Repeat("43 ", 20)},
        {"truncated shown list", "end of file",
         head + kClassRecord + "1E 00 " + Repeat("00 00 ", 10)},
        {"shown list count differs", "differ in length",
         kNames + "0B 00 " + kClassRecord + kEmptyBody + laterLists + "00 00"},
        {"class count differs", "differ in length",
         kNames + kLists + "0B 00 " + kClassWords + "00 00 " + kParents + kSettings + kTexts},
        {"parent count differs", "differ in length",
         kNames + kLists + kClasses + "09 00 " + Repeat("00 00 ", 9) + kSettings + kTexts},
        {"no codes", "number of codes", "00 00 00 00 00 00 00 00 00 00 00 00"},
        {"fewer codes than the built-ins", "number of codes",
         "01 00 00 01 00 00 01 00 00 00 01 00 00 00 00 00 00 00"},
        {"more codes than 16 bits hold", "number of codes", "01 80 " + Repeat("00 ", 32769)},
        {"list without its placeholder", "placeholder",
         head + kClassRecord + "00 00 " + laterLists},
        {"member outside the code space", "member outside",
         head + kClassRecord + "02 00 00 00 0A 00 " + laterLists},
        {"group parent outside the code space", "group parent outside",
         kNames + kLists + kClasses + "0A 00 FF FF " + Repeat("00 00 ", 9) + kSettings + kTexts},
        {"truncated settings", "end of file",
         kNames + kLists + kClasses + kParents + "0F 00 1F 00 00 00"},
        {"truncated text settings", "end of file",
         kNames + kLists + kClasses + kParents + kSettings + "01 00 05 41"},
    };
    for (const Case& c : cases) {
        std::string bytes = FromHex(c.hex);
        ArchiveReader in(bytes);
        Dic dic;
        try {
            dic.Load(in);
            // Reached only when Load returns normally. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << c.name << ": no format error";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.name;
        }
        // The failed load must leave no partial result: the dictionary still writes the same bytes
        // as a new one, even when the error comes as late as the text settings.
        EXPECT_EQ(ToHex(Write(dic)), ToHex(Write(Dic()))) << c.name;
        EXPECT_FALSE(dic.IsModified()) << c.name;
    }
    // The unaltered block loads, which shows that the errors above come from the change made in
    // each case and not from the shared parts.
    EXPECT_NO_THROW(Read(FromHex(NewBlockHex())));
}

TEST(DicArchive, UpgradeGivesPositionsAsAssociativeCodesOneLevelDeep) {
    // Codes are given out from 10 in the order of the rows. A negative class marks a group, its
    // third field lists the members, and the last field of a member names its group.
    Dic written = DicOf(
        {
            {"現金", kClassAsset},                 // 10
            {"普通預金", -kClassAsset, {12, 13}},  // 11
            {"A銀行", kClassAsset, {}, 11},        // 12
            {"B銀行", -kClassAsset, {14}, 11},     // 13: a group inside a group
            {"C支店", kClassAsset, {}, 13},        // 14
            {"家賃", kClassTekiyo},                // 15
            {"交通", -kClassTekiyo, {17}},         // 16
            {"電車", kClassTekiyo, {}, 16},        // 17
        },
        {10, 11}, {9, 16, 15});
    written.SetSetting(kSettingDataMark, 0);  // a file from before associative codes
    Dic dic = Read(Write(written));
    // The upgrade writes the mark, so it does not run again on the next load, and it sets the
    // modified flag because the dictionary now differs from the file.
    EXPECT_EQ(dic.GetSetting(kSettingDataMark), 4u);
    EXPECT_TRUE(dic.IsModified());
    struct Case {
        // A code is the position in its list, counted from 1 after the placeholder. The
        // description list 9, 16, 15 gives 1, 2, 3, and the members 12 and 13 of group 11 start
        // again at 1. Code 14 is inside a group within a group, one level too deep, and stays
        // empty.
        int code;
        const char* renso;
    } cases[] = {
        {10, "1"}, {11, "2"}, {12, "1"}, {13, "2"}, {14, ""},
        {9, "1"},  {16, "2"}, {17, "1"}, {15, "3"}, {0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dic.GetAtRensoStrByCode(c.code), c.renso) << c.code;
    }

    // A file that carries the data mark is read as it is.
    dic.SetAtRensoStrByCode(10, "x");
    // The typed "x" is not the position of code 10, so an upgrade running a second time could be
    // seen here.
    Dic again = Read(Write(dic));
    EXPECT_FALSE(again.IsModified());
    EXPECT_EQ(again.GetAtRensoStrByCode(10), "x");
}

TEST(DicArchive, UpgradeKeepsTypedCodesAndRepeatsNoneWithinAList) {
    Dic written = DicOf({{"現金", kClassAsset},
                         {"預金", kClassAsset},
                         {"売上", kClassRevenue},
                         {"仕入", kClassExpense}},
                        {10, 11, 12, 13});
    // The mark is cleared to make the load upgrade, while the two codes set next stand for ones
    // already typed by the user.
    written.SetSetting(kSettingDataMark, 0);
    written.SetAtRensoStrByCode(11, "G");
    written.SetAtRensoStrByCode(12, "1");
    Dic dic = Read(Write(written));
    // Typed codes are respected before positions are given out, even when they come later in the
    // list: code 10 would get 1, but code 12 already has it. Code 13 still gets 4, its own
    // position, so a skipped item does not shift the others.
    EXPECT_EQ(dic.GetAtRensoStrByCode(10), "") << "position 1 is held by 売上";
    EXPECT_EQ(dic.GetAtRensoStrByCode(11), "G");
    EXPECT_EQ(dic.GetAtRensoStrByCode(12), "1");
    EXPECT_EQ(dic.GetAtRensoStrByCode(13), "4");
}

}  // namespace
}  // namespace ledgora
