// Opening, saving and the modified flag of a document, including failed saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::ReadFileBytes;
using testing::RecordingPrompter;
using testing::TempDir;
using testing::WriteFileBytes;

// The 250 bytes of a new document: no years, the built-in dictionary and default settings.
const char* kNewDocumentHex =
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

TEST(Document, NewDocumentIsThe250ByteFile) {
    CLedgoraDoc doc;
    std::string bytes = BookFileBytes(doc.GetBook());
    EXPECT_EQ(bytes.size(), 250u);
    EXPECT_EQ(testing::ToHex(bytes), testing::ToHex(testing::FromHex(kNewDocumentHex)));
    EXPECT_FALSE(doc.IsModified());
}

TEST(Document, EmptyFileOpensAsNewDocumentTitledByItsName) {
    TempDir dir;
    WriteFileBytes(dir.File("empty.ldg"), "");
    CLedgoraDoc doc;
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("empty.ldg"), prompter));
    EXPECT_EQ(ToUtf8(doc.GetTitle()), "empty.ldg");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(BookFileBytes(doc.GetBook()), BookFileBytes(CLedgoraDoc().GetBook()));
}

TEST(Document, FileWithoutAssociativeCodesShowsModifiedAfterItsFirstUpdate) {
    TempDir dir;
    WriteFileBytes(dir.File("old.ldg"), testing::FromHex(kNewDocumentHex));
    CLedgoraDoc doc;
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("old.ldg"), prompter));
    EXPECT_FALSE(doc.IsModified());
    doc.UpdateFromBook(true);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetBook().GetDic().GetSetting(kSettingDataMark), kDataMarkRenso);

    ASSERT_TRUE(doc.OnSaveDocument(dir.File("old.ldg"), prompter));
    CLedgoraDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(dir.File("old.ldg"), prompter));
    reopened.UpdateFromBook(true);
    EXPECT_FALSE(reopened.IsModified()) << "the upgrade runs once";
}

TEST(Document, OpenFailuresShowTheirMessageAndKeepTheDocument) {
    TempDir dir;
    std::string bad = testing::FromHex(kNewDocumentHex).substr(0, 40);
    WriteFileBytes(dir.File("cut.ldg"), bad);
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
    } cases[] = {
        {"missing", dir.File("none.ldg"), dir.File("none.ldg") + " が見つかりませんでした。"},
        {"folder", dir.path().string(), dir.path().string() + " には無効なﾊﾟｽが含まれています。"},
        {"truncated", dir.File("cut.ldg"), "予期しないﾌｧｲﾙ形式です。"},
    };
    for (const Case& c : cases) {
        CLedgoraDoc doc;
        doc.GetBook().LocateMonthArray(2026, 1);
        RecordingPrompter prompter;
        EXPECT_FALSE(doc.OnOpenDocument(c.path, prompter)) << c.name;
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(doc.GetBook().GetYearUpperBound(), 0) << c.name;
        EXPECT_TRUE(doc.GetPathName().empty()) << c.name;
    }
}

TEST(Document, SaveReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    WriteFileBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    CLedgoraDoc doc;
    doc.SetModifiedFlag(true);
    RecordingPrompter prompter;
    ASSERT_TRUE(doc.OnSaveDocument(path, prompter));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadFileBytes(path), BookFileBytes(doc.GetBook()));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Document, FailedSaveLeavesOldFileDocumentAndMemoryAsTheyWere) {
    TempDir dir;
    std::string path = dir.File("books.ldg");
    WriteFileBytes(path, "previous contents");
    CLedgoraDoc doc;
    doc.GetBook().LocateMonthArray(2026, 4);
    doc.SetModifiedFlag(true);
    std::string memoryBefore = BookFileBytes(doc.GetBook());

    int calls = 0;
    auto failSecondWrite = [&calls](int fd, const void* data, std::size_t size) -> ssize_t {
        if (++calls > 1) {
            errno = EIO;
            return -1;
        }
        return ::write(fd, data, size / 2);
    };
    EXPECT_EQ(WriteFileAtomically(path, memoryBefore, failSecondWrite), FileFailure::Unknown);
    EXPECT_EQ(ReadFileBytes(path), "previous contents");

    if (::geteuid() != 0) {  // root may write into a read-only folder
        ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
        RecordingPrompter prompter;
        EXPECT_FALSE(doc.OnSaveDocument(path, prompter));
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
        ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    }
    RecordingPrompter prompter;
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("no/such/folder.ldg"), prompter));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
    EXPECT_EQ(ReadFileBytes(path), "previous contents");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(BookFileBytes(doc.GetBook()), memoryBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Document, UpdateStepMovesPendingChangesOnlyOnEntryAndEditScreens) {
    CLedgoraDoc doc;
    doc.GetBook().LocateMonthArray(2026, 1);
    doc.UpdateFromBook(true);
    EXPECT_FALSE(doc.IsModified()) << "creating the year is not a change";

    doc.GetBook().InsertLineAt(2026, 1, 0, 0x010F);
    doc.GetBook().SetAt(2026, 1, 0, 0, 0x0110);
    doc.UpdateFromBook(false);
    EXPECT_FALSE(doc.IsModified());
    doc.UpdateFromBook(true);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.GetBook().IsModified());
}

}  // namespace
}  // namespace ledgora
