// Opening a document, new-document contents and the modified flag.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>

#include "dic/dic_rows.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "store/original_copy.h"
#include "support/book_builder.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::ReadFileBytes;
using testing::RecordingPrompter;
using testing::ShowListOf;
using testing::TempDir;
using testing::WriteFileBytes;

// A file of 250 bytes from before associative codes: no years, the built-in dictionary and the
// fifteen default settings, without the data mark.
const char* kUnmarkedDocumentHex =
    "FF FF 0A 00 00 08 89 C8 96 DA 8E AB 8F 91 08 93 45 97 76 8E AB 8F 91 06 8F 83 91 B9 89 76"
    " 06 8E 91 96 7B 8B E0 08 91 4F 8A FA 8C 4A 89 7A 04 8E 63 8D 82 04 91 B9 89 76 04 8F 94 8C"
    " FB 02 81 A6"
    " 0A 00 FF FF 00 00 0A 00 43 57 6F 72 64 41 72 72 61 79 01 00 00 00"
    " 01 80 01 00 00 00 01 80 02 00 00 00 09 00 01 80 01 00 00 00 01 80 01 00 00 00"
    " 01 80 01 00 00 00 01 80 01 00 00 00 01 80 01 00 00 00 01 80 01 00 00 00 01 80 01 00 00 00"
    " 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 06 00"
    " 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    " 0F 00 1F 00 00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    " 01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 00 00"
    " 00 00";

// The expected bytes are assembled from the old file: everything before the settings count, a new
// count, the fifteen old settings, zeros for indexes 15 to 99, and the last setting followed by
// the file's closing two bytes.
TEST(Document, NewDocumentIsTheOldFileWithTheDataMark) {
    CLedgoraDoc doc;
    std::string bytes = BookFileBytes(doc.GetBook());
    std::string unmarked = testing::FromHex(kUnmarkedDocumentHex);
    // Settings count 101 instead of 15, then zeros up to index 99 and 4 at index 100.
    std::string expected = unmarked.substr(0, 186) + testing::FromHex("65 00") +
                           unmarked.substr(188, 60) + std::string(85 * 4, '\0') +
                           testing::FromHex("04 00 00 00 00 00");
    // The settings grow from 15 to 101 entries, 86 more at four bytes, so the file is 250 + 344 =
    // 594 bytes long. A separate size check tells a wrong length from a wrong value.
    EXPECT_EQ(bytes.size(), 250u + 86 * 4);
    EXPECT_EQ(testing::ToHex(bytes), testing::ToHex(expected));
    EXPECT_FALSE(doc.IsModified());
}

// A code typed in a new document survives save and reopen, and the reopened one is unchanged.
TEST(Document, TypedAssociativeCodeSurvivesSaveAndReopen) {
    TempDir dir;
    CLedgoraDoc doc;
    BookBuilder(doc.GetBook()).Kamoku("現金", kClassAsset);
    // The dictionary assigns the code, so the test looks it up. The same number is used after
    // reopening, which also checks that the file keeps an item's code.
    int genkin = doc.GetBook().GetDic().FindCodeByNameAndClass(FromUtf8("現金"), kClassAsset);
    doc.GetBook().GetDic().SetAtRensoStrByCode(genkin, "G");
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("new.ldg"), prompter));

    CLedgoraDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(dir.File("new.ldg"), prompter));
    // A change waiting in the book reaches the document's flag through this update. Without it,
    // the check below could pass although opening had changed the book.
    reopened.UpdateFromBook(true);
    EXPECT_EQ(reopened.GetBook().GetDic().GetAtRensoStrByCode(genkin), "G");
    EXPECT_FALSE(reopened.IsModified());
}

TEST(Document, EmptyFileOpensAsNewDocumentTitledByItsName) {
    TempDir dir;
    WriteFileBytes(dir.File("empty.ldg"), "");
    CLedgoraDoc doc;
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("empty.ldg"), prompter));
    EXPECT_EQ(ToUtf8(doc.GetTitle()), "empty.ldg");
    EXPECT_FALSE(doc.IsModified());
    // Opening zero bytes must give the same contents as a document that was never opened from a
    // file, so the two are compared in their written form.
    EXPECT_EQ(BookFileBytes(doc.GetBook()), BookFileBytes(CLedgoraDoc().GetBook()));
}

TEST(Document, FileWithoutAssociativeCodesShowsModifiedAfterItsFirstUpdate) {
    TempDir dir;
    WriteFileBytes(dir.File("old.ldg"), testing::FromHex(kUnmarkedDocumentHex));
    CLedgoraDoc doc;
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("old.ldg"), prompter));
    // The upgrade is still pending in the book here. The document's own flag is raised by the
    // update that follows, not by the open.
    EXPECT_FALSE(doc.IsModified());
    doc.UpdateFromBook(true);
    EXPECT_TRUE(doc.IsModified());
    // The mark goes into the settings and is saved with them, so the second open below finds a
    // book that needs no upgrade.
    EXPECT_EQ(doc.GetBook().GetDic().GetSetting(kSettingDataMark), kDataMarkRenso);

    ASSERT_TRUE(doc.OnSaveDocument(dir.File("old.ldg"), prompter));
    CLedgoraDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(dir.File("old.ldg"), prompter));
    reopened.UpdateFromBook(true);
    EXPECT_FALSE(reopened.IsModified()) << "the upgrade runs once";
}

// A book whose dictionary reads but cannot be numbered for aggregation, written as a file.
std::string BrokenDictionaryFile(const std::function<void(Book&)>& breakIt) {
    // The damage is done to an otherwise valid new book. Writing does not refuse it, so the fault
    // is met by the open under test.
    CLedgoraDoc doc;
    breakIt(doc.GetBook());
    return BookFileBytes(doc.GetBook());
}

TEST(Document, OpenFailuresShowTheirMessageAndKeepTheDocument) {
    TempDir dir;
    // Only the first 40 of the 250 bytes are kept, so the reader runs out of data before the
    // dictionary is complete.
    std::string bad = testing::FromHex(kUnmarkedDocumentHex).substr(0, 40);
    WriteFileBytes(dir.File("cut.ldg"), bad);
    // Opening a pipe for reading normally waits for a writer, and there is none here. The open has
    // to reject the path by its kind or the test would hang.
    ASSERT_EQ(::mkfifo(dir.File("pipe.ldg").c_str(), 0600), 0);
    WriteFileBytes(dir.File("blank-root-member.ldg"), BrokenDictionaryFile([](Book& book) {
                       book.GetDic().SetAtCObByCode(kCodeTekiyoRoot, ShowListOf({kCodeKome, 3}));
                   }));
    WriteFileBytes(dir.File("in-two-lists.ldg"), BrokenDictionaryFile([](Book& book) {
                       BookBuilder builder(book);
                       builder.KamokuGroup("預金", kClassAsset);
                       int bank = builder.Kamoku("A銀行", kClassAsset, "預金");
                       // The account already stands in its group's list. Adding it to the root
                       // list as well gives the second appearance that the numbering reports as a
                       // duplicate.
                       book.GetDic().GetAtCObByCode(kCodeKamokuRoot)->push_back(bank);
                   }));
    WriteFileBytes(dir.File("in-no-list.ldg"), BrokenDictionaryFile([](Book& book) {
                       BookBuilder(book).Kamoku("現金", kClassAsset);
                       // The account stays registered but its root list is emptied, so numbering
                       // by way of the lists cannot reach it and reports its code.
                       book.GetDic().SetAtCObByCode(kCodeKamokuRoot, ShowListOf({}));
                   }));
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
    } cases[] = {
        {"missing", dir.File("none.ldg"), dir.File("none.ldg") + " が見つかりませんでした。"},
        {"folder", dir.path().string(), dir.path().string() + " には無効なﾊﾟｽが含まれています。"},
        {"truncated", dir.File("cut.ldg"), "予期しないﾌｧｲﾙ形式です。"},
        {"named pipe", dir.File("pipe.ldg"),
         dir.File("pipe.ldg") + " には無効なﾊﾟｽが含まれています。"},
        {"blank item in a root list", dir.File("blank-root-member.ldg"),
         "Book:SetSyukeiSequence:1:ClassInvalid\n予期しないﾌｧｲﾙ形式です。"},
        {"account in two lists", dir.File("in-two-lists.ldg"),
         "Book:SetSyukeiSequence:2:DuplicateKoumoku\n予期しないﾌｧｲﾙ形式です。"},
        {"account in no list", dir.File("in-no-list.ldg"),
         "Book:SetSyukeiSequence:MissingKamokuOrHozyo\nCode=10\n予期しないﾌｧｲﾙ形式です。"},
    };
    for (const Case& c : cases) {
        CLedgoraDoc doc;
        // This gives the document one year, whose upper bound is index 0. Finding that bound again
        // after the failed open shows that the book was not replaced or emptied.
        doc.GetBook().LocateMonthArray(2026, 1);
        RecordingPrompter prompter;
        EXPECT_FALSE(doc.OnOpenDocument(c.path, prompter)) << c.name;
        // Comparing the whole list also catches a second message or a missing one.
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(doc.GetBook().GetYearUpperBound(), 0) << c.name;
        EXPECT_TRUE(doc.GetPathName().empty()) << c.name;
    }
}

// Bytes after the data open with a notice; the first save over the file keeps it whole as a
// copy beside it, later saves and a save under another name make none.
TEST(Document, BytesAfterTheDataAreNamedAndTheOriginalKeptAtTheFirstSave) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    // The 37 extra bytes follow a complete book, so the data itself reads normally and only the
    // tail is reported.
    std::string original = BookFileBytes(Book()) + std::string(37, 'x');
    WriteFileBytes(path, original);
    RecordingPrompter prompter;
    CLedgoraDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path, prompter));
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{path +
                                       " のデータの後に37バイトが続いています。この部分は保存されま"
                                       "せん。最初の上書き保存の前に、元のファイルをバックアップと"
                                       "して残します。"});

    ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
    std::vector<std::string> copies;
    // The copy's name contains the time of the save, which the test cannot know, so the copy is
    // found by its ending.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().string().ends_with(".ldg.bak")) {
            copies.push_back(entry.path().string());
        }
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].starts_with(dir.File("books.")));
    EXPECT_EQ(ReadFileBytes(copies[0]), original);
    EXPECT_EQ(prompter.Texts().back(), "元のファイルを " + copies[0] + " として残しました。");
    // The rewritten file holds the book alone. The 37 bytes now exist only in the copy.
    EXPECT_EQ(ReadFileBytes(path), BookFileBytes(doc.GetBook()));

    std::size_t notices = prompter.Texts().size();
    ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
    EXPECT_EQ(prompter.Texts().size(), notices);
    // The file, the original copy and the backup every later save keeps.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              3);
}

TEST(Document, OriginalCopiesSortByTimeAndNumberCopiesOfOneSecond) {
    std::time_t when = 1798903812;  // 2027-01-02 15:30:12 UTC
    // With the zone fixed to UTC the expected names do not depend on the machine. tzset makes the
    // C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(OriginalCopyPath("/d/帳簿.ldg", when), "/d/帳簿.20270102-153012.ldg.bak");
    EXPECT_EQ(OriginalCopyPath("/d/帳簿.ldg", when, 2), "/d/帳簿.20270102-153012-2.ldg.bak");
    // A name without an extension gets the time and .bak directly, with no empty extension between
    // them.
    EXPECT_EQ(OriginalCopyPath("books", when), "books.20270102-153012.bak");
}

TEST(Document, UpdateStepMovesPendingChangesOnlyOnEntryAndEditScreens) {
    CLedgoraDoc doc;
    doc.GetBook().LocateMonthArray(2026, 1);
    doc.UpdateFromBook(true);
    EXPECT_FALSE(doc.IsModified()) << "creating the year is not a change";

    doc.GetBook().InsertLineAt(2026, 1, 0, 0x010F);
    // Dates are month * 256 + day, so 0x010F is January 15 and 0x0110 January 16. The field is
    // changed because an inserted empty line alone does not count as a modification.
    doc.GetBook().SetAt(2026, 1, 0, 0, 0x0110);
    // With false the change stays pending in the book and is not lost: the next call with true
    // still finds it.
    doc.UpdateFromBook(false);
    EXPECT_FALSE(doc.IsModified());
    doc.UpdateFromBook(true);
    EXPECT_TRUE(doc.IsModified());
    // The update hands the change over: the document's flag is raised and the book's is cleared,
    // so one change is not reported twice.
    EXPECT_FALSE(doc.GetBook().IsModified());
}

}  // namespace
}  // namespace ledgora
