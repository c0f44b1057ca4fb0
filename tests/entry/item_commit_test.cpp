// Typed positions and associative codes, panel clicks, groups, headings and the template and
// search seams of an item commit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/item_write.h"
#include "item_fixture.h"

namespace ledgora {
namespace {

using testing::ItemFixture;
using Texts = std::vector<std::string>;

// Twelve expense accounts 科目1..科目12 whose associative codes run backwards from 12.
void AddNumberedAccounts(ItemFixture& f) {
    for (int i = 1; i <= 12; ++i) {
        int code = f.builder.Kamoku("科目" + std::to_string(i), kClassExpense);
        // 科目1 gets code 12 and 科目12 gets code 1, so typing 12 names a different account by
        // position than by associative code, and a mix-up of the two cannot pass.
        f.GetDic().SetAtRensoStrByCode(code, std::to_string(13 - i));
    }
    f.builder.Lines(2004, 3, {{"3/1"}, {"3/2"}});
}

// One typed entry and its outcome. An empty written marks a refusal, and shown is the full list of
// notices, so an empty list demands silence.
struct TypedCase {
    const char* name;
    bool renso;
    const char* typed;
    const char* written;  // "" when nothing is written
    Texts shown;
};

TEST(ItemCommit, TypedPositionsAndAssociativeCodes) {
    // With twelve accounts, 0 and 13 lie just outside the valid positions. 99999999999 is more
    // than a 32-bit int can hold and must end the same quiet way, without wrapping to a valid
    // position. Entries of the wrong kind, unlike positions out of range, bring a notice.
    const TypedCase cases[] = {
        {"position", false, "3", "科目3", {}},
        {"position beyond the list", false, "13", "", {}},
        {"position zero", false, "0", "", {}},
        {"a long number", false, "99999999999", "", {}},
        {"letters without associative input", false, "A", "", {"数字を入力してください。"}},
        {"associative code", true, "12", "科目1", {}},
        {"unknown associative code", true, "Z9", "", {"該当する連想コードがありません。"}},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFixture f;
        AddNumberedAccounts(f);
        SetSetting(f.GetDic(), Setting::RensoKamokuTekiyo, c.renso ? 1 : 0);
        f.Open(false);
        f.Cursor(0, 1);
        std::string before = f.BookBytes();
        // Typing fills the input buffer; the carriage return commits it, and the buffer has to be
        // empty afterwards whether or not the entry was taken.
        f.Type(c.typed);
        f.Type("\r");
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_TRUE(f.State().inputBuffer.empty());
        if (*c.written == '\0') {
            EXPECT_EQ(f.BookBytes(), before);
            EXPECT_EQ(f.State().cursorColumn, 1);
            continue;
        }
        EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitKamoku)), c.written);
        // Just the account was typed, yet the description beside it must hold kCodeKome.
        EXPECT_EQ(f.CodeAt(0, kColDebitTekiyo), kCodeKome);
        EXPECT_EQ(f.State().cursorColumn, 2);
    }
}

TEST(ItemCommit, AClickedItemIsTakenByItsPositionEvenWithAssociativeInput) {
    ItemFixture f;
    AddNumberedAccounts(f);
    SetSetting(f.GetDic(), Setting::RensoKamokuTekiyo, 1);
    f.Open(false);
    f.Cursor(0, 1);
    // By position this is 科目12; read as an associative code, 12 would be 科目1.
    f.ClickItem(12);
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitKamoku)), "科目12");
    EXPECT_EQ(f.State().cursorColumn, 2);
    EXPECT_FALSE(f.State().numberFlag);

    // Taken after the first click has written its account, so the comparison covers the second
    // click alone.
    std::string before = f.BookBytes();
    f.Cursor(1, 1);
    f.ClickItem(14);  // a place after the last item
    EXPECT_EQ(f.BookBytes(), before);
    EXPECT_EQ(f.State().cursorColumn, 1);
}

TEST(ItemCommit, AGroupOpensAndTheCursorStays) {
    ItemFixture f;
    f.builder.KamokuGroup("交通費", kClassExpense);
    f.builder.Kamoku("電車", kClassExpense, "交通費");
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    std::string before = f.BookBytes();
    // The same key picks twice: first position 1 of the root, the group, which opens without
    // writing; then position 1 inside the group, the account 電車, which is written.
    f.Type("1");
    f.Type("\r");
    EXPECT_EQ(f.NameOf(f.Top()), "交通費");
    EXPECT_EQ(f.BookBytes(), before);
    EXPECT_EQ(f.State().cursorColumn, 1);
    f.Type("1");
    f.Type("\r");
    EXPECT_EQ(f.NameOf(f.CodeAt(0, kColDebitKamoku)), "電車");
}

TEST(ItemCommit, AHeadingScrollsToTheTopRowAndIsNeverWritten) {
    ItemFixture f;
    for (int i = 1; i <= 60; ++i) {
        f.builder.Kamoku(i == 23 ? std::string("【経費】") : "科目" + std::to_string(i),
                         kClassExpense);
    }
    f.builder.Lines(2004, 3, {{"3/1"}});
    f.Open(false);
    f.Cursor(0, 1);
    std::string before = f.BookBytes();
    f.ClickItem(23);
    // Five items fill a panel row, so position 23 lies on row (23 - 1) / 5 = 4, counted from 0.
    EXPECT_EQ(f.State().dicScrollRow, 4);
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_EQ(f.BookBytes(), before);
    EXPECT_EQ(f.State().cursorColumn, 1);

    // Called directly, past the click that would merely scroll, the write itself refuses a heading
    // with false and a notice.
    EXPECT_FALSE(WriteItem(f.View(), f.Code("【経費】", kClassExpense)));
    EXPECT_EQ(f.Shown(),
              Texts{"この項目は記入できません。\n\n解説：\nこの項目は後に続く項目の表題です。"});
    EXPECT_EQ(f.BookBytes(), before);
}

// Templates and the search take their items through the handler slots.
struct SeamFixture : ItemFixture {
    SeamFixture() {
        // The order sets the positions clicked later: the template dictionary is 1 and 現金 is 2.
        siwake = builder.KamokuGroup("【仕訳辞書】", kClassAsset);
        builder.Kamoku("現金", kClassAsset);
        int code = GetDic().AppendCode();
        GetDic().SetAtStringByCode(code, "11,19,20,311,49,5"_j + "給料"_j + ",6K,70,8,9");
        GetDic().SetAtSignedClassByCode(code, kClassAsset);
        GetDic().GetAtCObByCode(siwake)->push_back(static_cast<std::uint16_t>(code));
        builder.Lines(2004, 3, {{"3/1"}});
        SetSetting(GetDic(), Setting::RensoSiwake, 1);
    }
    void OpenWithSeams() {
        Open(false);
        KinyuHandlers& handlers = Input().Handlers();
        // The slots record the call and write nothing, so the book bytes can stay equal to the
        // end. They capture this, so the fixture must stay where it is while they are installed.
        handlers.siwakeKinyu = [this](int position) {
            calls.push_back("kinyu " + std::to_string(position));
        };
        handlers.siwakeKinyuByRenso = [this](const std::string& renso) {
            calls.push_back("renso " + renso);
        };
        handlers.setSearchItem = [this](int code) { calls.push_back("search " + NameOf(code)); };
    }
    int siwake = 0;
    std::vector<std::string> calls;
};

TEST(ItemCommit, TemplatesAndSearchesTakeTheItemThroughTheirSlots) {
    SeamFixture f;
    f.OpenWithSeams();
    f.Cursor(0, 4);
    std::string before = f.BookBytes();
    f.ClickItem(1);  // the template dictionary from the right account column
    EXPECT_EQ(f.Shown(), Texts{"仕訳辞書は左側の科目欄でのみ開けます。"});
    EXPECT_EQ(f.Top(), kCodeKamokuRoot);

    EntryStateOf(f.View()).searchMode = true;
    // Searching diverts an ordinary account to setSearchItem in place of a write.
    f.ClickItem(2);  // 現金 while searching
    f.Cursor(0, 1);
    // Opening the template dictionary is still allowed while searching; picking a template from it
    // is not.
    f.ClickItem(1);
    ASSERT_TRUE(f.View().IsSiwakeDicShown());
    f.ClickItem(1);  // a template while searching
    EntryStateOf(f.View()).searchMode = false;
    EntryStateOf(f.View()).replaceMode = true;
    f.ClickItem(1);
    EntryStateOf(f.View()).replaceMode = false;
    f.ClickItem(1);
    f.Type("K");
    f.Type("\r");
    // The refused clicks leave no call: one item was searched, one template taken by position and
    // one by associative code.
    EXPECT_EQ(f.calls, (Texts{"search 現金", "kinyu 1", "renso K"}));
    EXPECT_EQ(f.Shown(),
              (Texts{"仕訳辞書は左側の科目欄でのみ開けます。", "仕訳辞書では検索できません。",
                     "仕訳辞書では一括置換できません。"}));
    EXPECT_EQ(f.BookBytes(), before);
}

}  // namespace
}  // namespace ledgora
