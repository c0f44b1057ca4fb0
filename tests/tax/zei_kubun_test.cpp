// Tax categories: class defaults, stored entries and the ones ignored, items deleted and
// registered, and a file with categories read and saved without a byte changed.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "dic/code_values.h"
#include "dic/dic_delete.h"
#include "dic/dic_register.h"
#include "store/book.h"
#include "store/book_code_use.h"
#include "store/document_file.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Checks how an item gets its tax category and how the text setting that holds the categories
// changes. A category comes from the item's own stored entry or else from its class, and the side
// of a line combines the account's category with that of its description. The tests write through
// SetZeiKubun or put raw text into the setting, then build a new ZeiKubunTable to read the result
// and compare the stored text itself. Deleting, registering and saving items are covered because
// each of them must leave that text in a definite state.
class ZeiKubunTest : public ::testing::Test {
protected:
    ZeiKubunTest() : builder(book) {
        genkin = builder.Kamoku("現金", kClassAsset);
        uriage = builder.Kamoku("売上", kClassRevenue);
        siire = builder.Kamoku("仕入", kClassExpense);
        syokuhin = builder.Tekiyo("食品");
    }

    // Reads the setting anew on each call, so it shows the text as the latest change left it.
    std::string Stored() const { return BookSettings(book.GetDic()).Text(TextSetting::ZeiKubun); }

    // Declared before builder, which is constructed from it; the order of the members decides the
    // order of construction.
    Book book;
    BookBuilder builder;
    int genkin, uriage, siire, syokuhin;
};

TEST_F(ZeiKubunTest, ItemsWithoutTheirOwnTakeTheirClassDefault) {
    ZeiKubunTable table(book.GetDic());
    EXPECT_EQ(table.OfItem(uriage), ZeiKubun::KazeiUriage10);
    EXPECT_EQ(table.OfItem(siire), ZeiKubun::KazeiSiire10);
    EXPECT_EQ(table.OfItem(genkin), ZeiKubun::Taisyogai);
    // A description has no class default. None means that it decides nothing, so the side below
    // falls back to the account's category.
    EXPECT_EQ(table.OfItem(syokuhin), ZeiKubun::None);
    EXPECT_TRUE(table.IsDefault(uriage));
    EXPECT_EQ(table.OfSide(siire, syokuhin), ZeiKubun::KazeiSiire10);
}

TEST_F(ZeiKubunTest, OwnCategoriesAreStoredByCodeAndADescriptionDecidesItsSide) {
    SetZeiKubun(book.GetDic(), syokuhin, ZeiKubun::KazeiSiire8);
    SetZeiKubun(book.GetDic(), uriage, ZeiKubun::HikazeiUriage);
    // The description was set first but is stored second: the text does not follow the order of
    // the calls. Each entry is the item code, a colon and the category's token.
    EXPECT_EQ(Stored(), std::to_string(uriage) + ":4," + std::to_string(syokuhin) + ":7");
    ZeiKubunTable table(book.GetDic());
    EXPECT_FALSE(table.IsDefault(uriage));
    EXPECT_EQ(table.OfSide(siire, syokuhin), ZeiKubun::KazeiSiire8);
    // The money side keeps out of scope whatever its description says.
    EXPECT_EQ(table.OfSide(genkin, syokuhin), ZeiKubun::Taisyogai);
    // Once the account itself is taxable, its description may decide: the side becomes the 8%
    // purchase of 食品, not the 10% purchase just given to the account.
    SetZeiKubun(book.GetDic(), genkin, ZeiKubun::KazeiSiire10);
    EXPECT_EQ(ZeiKubunTable(book.GetDic()).OfSide(genkin, syokuhin), ZeiKubun::KazeiSiire8);

    // Setting None removes the entry instead of storing an empty one, so the item returns to its
    // class default.
    SetZeiKubun(book.GetDic(), uriage, ZeiKubun::None);
    SetZeiKubun(book.GetDic(), genkin, ZeiKubun::None);
    EXPECT_EQ(Stored(), std::to_string(syokuhin) + ":7");
    EXPECT_TRUE(ZeiKubunTable(book.GetDic()).IsDefault(uriage));
}

TEST_F(ZeiKubunTest, EntriesNamingNoItemOrNoCategoryAreIgnoredWithANote) {
    // One good entry and four bad ones: 500 is no item, 9 is no category, junk has no code, and 2
    // is a root and not an item.
    SetTextSetting(book.GetDic(), TextSetting::ZeiKubun,
                   std::to_string(uriage) + ":3,500:2," + std::to_string(siire) + ":9,junk,2:6");
    ZeiKubunTable table(book.GetDic());
    EXPECT_EQ(table.Own(uriage), ZeiKubun::KazeiUriage8);
    // An entry with an unknown category counts as none, so the class default applies.
    EXPECT_EQ(table.OfItem(siire), ZeiKubun::KazeiSiire10);
    using Reason = ZeiKubunNote::Reason;
    // The notes come in the order of the entries in the text; the count is asserted because the
    // lines below index into them.
    ASSERT_EQ(table.Notes().size(), 4u);
    EXPECT_EQ(table.Notes()[0].reason, Reason::NoSuchItem);
    EXPECT_EQ(table.Notes()[0].code, 500);
    EXPECT_EQ(table.Notes()[1].reason, Reason::UnknownKubun);
    EXPECT_EQ(table.Notes()[1].value, "9");
    EXPECT_EQ(table.Notes()[2].reason, Reason::Unreadable);
    EXPECT_EQ(table.Notes()[2].value, "junk");
    EXPECT_EQ(table.Notes()[3].reason, Reason::NoSuchItem);  // the description root
    // A change keeps the entries it cannot read, so nothing of the file is lost.
    SetZeiKubun(book.GetDic(), uriage, ZeiKubun::None);
    // Rewriting orders the entries by code, 2 before 仕入 before 500, and puts the unreadable one
    // last. Only the entry of 売上 is gone.
    EXPECT_EQ(Stored(), "2:6," + std::to_string(siire) + ":9,500:2,junk");
}

TEST_F(ZeiKubunTest, DeletingAnItemRemovesItsCategoryAndRegisteringGivesNone) {
    int kosihi = builder.Kamoku("交通費", kClassExpense);
    SetZeiKubun(book.GetDic(), kosihi, ZeiKubun::HikazeiSiire);
    SetZeiKubun(book.GetDic(), uriage, ZeiKubun::KazeiUriage8);
    testing::RecordingPrompter prompter;
    ASSERT_TRUE(DeleteCode(book.GetDic(), kosihi, BookCodeUse(book), true, prompter));
    // Deletion takes out the entry of the deleted code alone.
    EXPECT_EQ(Stored(), std::to_string(uriage) + ":3");
    // A stale entry left by another program on the freed code does not reach the new item.
    SetTextSetting(book.GetDic(), TextSetting::ZeiKubun,
                   Stored() + "," + std::to_string(kosihi) + ":8");
    int reused = RegisterItem(book.GetDic(), "旅費"_j, kClassExpense, prompter);
    // The case depends on the new item getting the freed code; with another code, the stale entry
    // would prove nothing.
    ASSERT_EQ(reused, kosihi);
    EXPECT_TRUE(ZeiKubunTable(book.GetDic()).IsDefault(reused));
    // Registering removed the stale entry from the text itself, so it cannot come back at the next
    // reading.
    EXPECT_EQ(Stored(), std::to_string(uriage) + ":3");
}

TEST_F(ZeiKubunTest, AFileWithoutCategoriesIsNotTouchedAndOneWithThemSavesAsRead) {
    std::size_t texts = book.GetDic().TextSettings().size();
    // Both calls remove something that is not there, and neither may create an empty setting,
    // which would alter the file when saved.
    SetZeiKubun(book.GetDic(), uriage, ZeiKubun::None);
    ForgetCodeValues(book.GetDic(), siire);
    EXPECT_EQ(book.GetDic().TextSettings().size(), texts);

    SetZeiKubun(book.GetDic(), syokuhin, ZeiKubun::KazeiSiire8);
    testing::TempDir dir;
    std::string bytes = BookFileBytes(book);
    ASSERT_TRUE(WriteFileAtomically(dir.File("tax.ldg"), bytes).Saved());
    ReadOutcome outcome = ReadBookFile(dir.File("tax.ldg"));
    ASSERT_EQ(outcome.status, ReadOutcome::Status::Ok);
    EXPECT_EQ(ZeiKubunTable(outcome.book->GetDic()).Own(syokuhin), ZeiKubun::KazeiSiire8);
    // The book read back must give the same bytes as the one written, categories included.
    EXPECT_EQ(BookFileBytes(*outcome.book), bytes);
}

TEST(ZeiKubunNames, AreTheCategoriesTexts) {
    // The texts stand in the order of kZeiKubunList and are matched by index, so a category added
    // there needs its text here at the same place.
    const char* const names[] = {"対象外",       "課税売上10%", "課税売上8%（軽減）", "非課税売上",
                                 "輸出免税売上", "課税仕入10%", "課税仕入8%（軽減）", "非課税仕入"};
    for (std::size_t index = 0; index < std::size(kZeiKubunList); ++index) {
        EXPECT_EQ(ZeiKubunName(kZeiKubunList[index]), FromUtf8(names[index]));
        // Each token must lead back to its own category, since the token is what the file stores.
        EXPECT_EQ(ZeiKubunFromToken(ZeiKubunToken(kZeiKubunList[index])), kZeiKubunList[index]);
    }
}

}  // namespace
}  // namespace ledgora
