// The dictionary model: built-ins, lookups, money classification, associative codes, fatals.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "dic/dic_rows.h"
#include "support/fatal_trap.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::FatalTagOf;
using testing::ShowListOf;

// Codes run from 0 to the upper bound, so 9 means ten built-in codes and the first appended one
// gets 10. Slot 0 of a shown list holds no item: upper bound 0 is an empty list, and the
// description root starts with one item, at position 1.
TEST(Dic, NewDictionaryHoldsTheBuiltInsAndDefaults) {
    Dic dic;
    EXPECT_EQ(dic.GetUpperBound(), 9);
    EXPECT_EQ(dic.GetShowUpperBound(kCodeKamokuRoot), 0);
    EXPECT_EQ(dic.GetShowUpperBound(kCodeTekiyoRoot), 1);
    EXPECT_EQ(dic.GetShowAt(kCodeTekiyoRoot, 1), kCodeKome);
    EXPECT_FALSE(dic.IsModified());
    // The sequence counts as dirty from the start although nothing was modified: the two flags are
    // separate, and a new dictionary has no sequence built yet.
    EXPECT_TRUE(dic.IsSequenceDirty());

    struct Case {
        int code;
        const char* name;
        int dicClass;
    } cases[] = {
        {0, "", 0},       {1, "科目辞書", 0}, {2, "摘要辞書", 0}, {3, "純損益", 0},
        {4, "資本金", 0}, {5, "前期繰越", 0}, {6, "残高", 0},     {7, "損益", 0},
        {8, "諸口", 0},   {9, "※", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(dic.GetAtStringByCode(c.code)), c.name) << c.code;
        EXPECT_EQ(dic.GetAtClassByCode(c.code), c.dicClass) << c.code;
        EXPECT_EQ(dic.GetAtGroupParentByCode(c.code), 0) << c.code;
        // The built-in codes own a list even where it is empty, unlike an appended plain item, for
        // which the pointer can be null.
        EXPECT_NE(dic.GetAtCObByCode(c.code), nullptr) << c.code;
        EXPECT_EQ(dic.GetAtRensoStrByCode(c.code), "") << c.code;
    }
    // The defaults, zeros up to index 99 and the data mark 4 at index 100.
    std::vector<std::uint32_t> defaults = {31, 12, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0};
    defaults.resize(100, 0);
    defaults.push_back(4);
    // Comparing the whole vector also pins its length to 101, so index 101 is the first one past
    // the end.
    EXPECT_EQ(dic.NumericSettings(), defaults);
    EXPECT_TRUE(dic.TextSettings().empty());
}

TEST(Dic, ClassNamesAndGroupParents) {
    const char* names[] = {"空白", "資産", "負債", "資本", "収益", "費用", "摘要"};
    for (int dicClass = 0; dicClass <= 6; ++dicClass) {
        EXPECT_EQ(ToUtf8(ClassName(dicClass)), names[dicClass]);
    }
    EXPECT_EQ(ClassName(7), "");

    // Rows get their codes in order from 10. A negative class marks a group, the braces give its
    // shown items, the number after them is the group parent, and the last list fills the account
    // root. Here 経費 is 10 and 交通費 is 11, inside 10.
    Dic dic = DicOf({{"経費", -kClassExpense, {11}}, {"交通費", kClassExpense, {}, 10}}, {10});
    EXPECT_EQ(dic.GetAtClassByCode(10), 5);
    EXPECT_EQ(dic.GetAtSignedClassByCode(10), -5);
    EXPECT_TRUE(dic.IsGroupParentByCode(10));
    EXPECT_FALSE(dic.IsGroupParentByCode(11));
    // Called twice because the flag is the sign of the class: a plain negation would turn -5 back
    // into 5 on the second call.
    dic.SetAtGroupFlagByCode(11);
    dic.SetAtGroupFlagByCode(11);
    EXPECT_EQ(dic.GetAtSignedClassByCode(11), -5);
    // Setting the group flag does not count as a change of the dictionary, so the modified flag
    // stays clear.
    EXPECT_FALSE(dic.IsModified());
}

TEST(Dic, FindCodeByNameAndClassTrimsBlanksAndMatchesTheClass) {
    // The description 現金 (code 10) comes before the account 現金 (code 11).
    Dic dic =
        DicOf({{"現金", kClassTekiyo}, {"現金", kClassAsset}, {"経費", -kClassExpense}}, {11});
    struct Case {
        const char* name;
        int dicClass;
        int code;
    } cases[] = {
        {"　現金 ", 1, 11}, {"　現金 ", 6, 10}, {"現金", 2, 0}, {"経費", 5, 12},
        {"現 金", 1, 0},    {"　 ", 1, 0},      {"", 0, 0},     {"※", 6, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dic.FindCodeByNameAndClass(FromUtf8(c.name), c.dicClass), c.code)
            << c.name << " " << c.dicClass;
    }
}

TEST(Dic, MoneyClassification) {
    // The trailing numbers are the codes the rows receive, and the table of cases relies on them;
    // a row put in the middle shifts the codes after it along with the group lists and parents
    // that name them.
    Dic dic = DicOf(
        {
            {"普通預金", kClassAsset},          // 10
            {"銀行預金", -kClassAsset, {12}},   // 11
            {"駅前支店", kClassAsset, {}, 11},  // 12
            {"現金", kClassAsset},              // 13
            {"現金", -kClassAsset, {15}},       // 14: a group of that name
            {"小口", kClassAsset, {}, 14},      // 15
            {"備品", kClassAsset},              // 16
            {"売掛金", kClassAsset},            // 17
            {"受取手形", kClassAsset},          // 18
            {"事業主貸", kClassAsset},          // 19
            {"定期貯金", kClassAsset},          // 20
            {"現金預金", kClassAsset},          // 21
            {"現金", kClassTekiyo},             // 22
            {"普通預金", kClassLiability},      // 23
            {"車両", kClassAsset, {}, 16},      // 24: in a goods group
        },
        {10, 11, 13, 14, 16, 17, 18, 19, 20, 21, 23});
    // An account is judged by its own name or by its group: 駅前支店 (12) is a deposit through its
    // parent 銀行預金 (11), and 小口 (15) is cash through 現金 (14). 現金預金 (21) counts as a deposit and not
    // as cash. The name alone is not enough: 22 is a description and 23 a liability, so both fail
    // the three tests.
    struct Case {
        int code;
        bool cash, deposit, goods;
    } cases[] = {
        {10, false, true, false},  {12, false, true, false},  {13, true, false, false},
        {15, true, false, false},  {16, false, false, true},  {17, false, false, false},
        {18, false, false, false}, {19, false, false, false}, {20, false, true, false},
        {21, false, true, false},  {22, false, false, false}, {23, false, false, false},
        {24, false, false, true},  {0, false, false, false},
    };
    for (const Case& c : cases) {
        std::string name = ToUtf8(dic.GetAtStringByCode(c.code));
        EXPECT_EQ(dic.IsCashAccount(c.code), c.cash) << c.code << " " << name;
        EXPECT_EQ(dic.IsDepositAccount(c.code), c.deposit) << c.code << " " << name;
        EXPECT_EQ(dic.IsGoodsAsset(c.code), c.goods) << c.code << " " << name;
    }
}

// The money tests are answered from a table kept per revision: a rename or a move into another
// group answers anew, and every kind of write gives a new revision while reads keep it.
TEST(Dic, MoneyClassificationFollowsEveryChange) {
    Dic dic = DicOf({{"備品", kClassAsset}, {"銀行", -kClassAsset, {}}}, {10, 11});
    // Asked before the rename so that an answer for the old name already exists; otherwise the
    // next lines could not show that it is dropped.
    EXPECT_TRUE(dic.IsGoodsAsset(10));
    dic.SetAtStringByCode(10, "普通預金"_j);
    EXPECT_FALSE(dic.IsGoodsAsset(10));
    EXPECT_TRUE(dic.IsDepositAccount(10));
    dic.SetAtStringByCode(10, "小口"_j);
    dic.SetAtStringByCode(11, "現金"_j);
    // 小口 by itself says nothing about cash. It becomes cash through the new parent, which was
    // itself renamed to 現金 one line earlier.
    dic.SetAtGroupParentByCode(10, 11);
    EXPECT_TRUE(dic.IsCashAccount(10));

    struct Write {
        const char* name;
        std::function<void(Dic&)> write;
    } writes[] = {
        {"name", [](Dic& d) { d.SetAtStringByCode(10, "x"_j); }},
        {"class", [](Dic& d) { d.SetAtSignedClassByCode(10, kClassExpense); }},
        {"group flag", [](Dic& d) { d.SetAtGroupFlagByCode(10); }},
        {"parent", [](Dic& d) { d.SetAtGroupParentByCode(10, 0); }},
        {"shown list", [](Dic& d) { d.SetAtCObByCode(10, ShowList{0}); }},
        {"shown list handed out", [](Dic& d) { d.GetAtCObByCode(1)->push_back(10); }},
        {"new code", [](Dic& d) { d.AppendCode(); }},
        {"setting", [](Dic& d) { d.SetSetting(1, 3); }},
        {"text setting", [](Dic& d) { d.SetStringSetting(15, "a"); }},
        {"associative code", [](Dic& d) { d.SetAtRensoStrByCode(10, "9"); }},
    };
    for (const Write& w : writes) {
        // Each write works on its own copy, so one row cannot hide the effect of another. A copy
        // starts with the revision of its source.
        Dic changed = dic;
        std::uint64_t before = changed.Revision();
        EXPECT_EQ(changed.Revision(), dic.Revision()) << w.name;
        changed.GetAtStringByCode(10);
        // as_const picks the reading overload. The other one hands out a list the caller can write
        // to, and the row "shown list handed out" expects a new revision from that.
        std::as_const(changed).GetAtCObByCode(1);
        changed.IsCashAccount(10);
        EXPECT_EQ(changed.Revision(), before) << w.name;
        w.write(changed);
        EXPECT_NE(changed.Revision(), before) << w.name;
    }
}

TEST(Dic, ShownListsAndTheirOwners) {
    // 現金 (10) stands in two lists, the account root and the group 経費 (11), while 交通費 (12) stands
    // in the group alone. The owner counts below follow from this.
    Dic dic = DicOf({{"現金", kClassAsset},
                     {"経費", -kClassExpense, {12, 10}},
                     {"交通費", kClassExpense, {}, 11}},
                    {10, 11});
    EXPECT_EQ(dic.GetShowUpperBound(kCodeKamokuRoot), 2);
    EXPECT_EQ(dic.GetShowAt(kCodeKamokuRoot, 2), 11);
    // Positions outside 1 to the upper bound read as 0 instead of failing, here 3 and 0 for a list
    // of two.
    EXPECT_EQ(dic.GetShowAt(kCodeKamokuRoot, 3), 0);
    EXPECT_EQ(dic.GetShowAt(kCodeKamokuRoot, 0), 0);
    EXPECT_EQ(dic.GetShowAt(12, 1), 0);  // no list
    EXPECT_EQ(dic.GetShowUpperBound(12), 0);
    // Code 99 does not exist, yet asking for its list length is not fatal; it counts as an empty
    // list.
    EXPECT_EQ(dic.GetShowUpperBound(99), 0);

    // Starts at -1 so that the 0 expected for an item without owners must have been written by the
    // call.
    int first = -1;
    EXPECT_EQ(dic.FindShowParents(10, first), 2);
    EXPECT_EQ(first, kCodeKamokuRoot);
    EXPECT_EQ(dic.FindShowParents(12, first), 1);
    EXPECT_EQ(first, 11);
    EXPECT_EQ(dic.FindShowParents(13, first), 0);
    EXPECT_EQ(first, 0);

    DicPath path;
    path.Push(11);
    // Just the list of the group on top of the path is searched: 12 is in the list of 11, while 11
    // itself is in the root's list.
    EXPECT_TRUE(dic.IsInShow(path, 12));
    EXPECT_FALSE(dic.IsInShow(path, 11));
    path.SetTop(12);
    EXPECT_EQ(dic.GetAtCObByCode(12), nullptr);
    // LocateArray gives a code without a list a new empty one, so the pointer that was null before
    // is set afterwards. This does not mark the dictionary modified.
    EXPECT_EQ(dic.LocateArray(path), ShowListOf({}));
    EXPECT_NE(dic.GetAtCObByCode(12), nullptr);
    EXPECT_FALSE(dic.IsModified());
}

TEST(Dic, AssociativeCodesLiveInTheTextSettings) {
    Dic dic = DicOf({{"現金", kClassAsset}, {"普通預金", kClassAsset}}, {10, 11});
    // Cleared first, so that the flag seen after the write must come from the write.
    dic.ClearSequenceDirty();
    // An empty code matches no item; otherwise the first item without a code would be found.
    EXPECT_EQ(dic.GetAtRensoIndexByParentByStr(kCodeKamokuRoot, ""), 0);  // both codes empty
    EXPECT_EQ(dic.GetAtRensoStrByCode(500), "");

    dic.SetAtRensoStrByCode(11, "ab");
    EXPECT_TRUE(dic.IsModified());
    EXPECT_TRUE(dic.IsSequenceDirty());
    EXPECT_EQ(dic.GetStringSetting(kRensoSettingBase + 11), "ab");
    // The text settings grow just far enough to hold the index written: code 11 lands at index
    // 111, which makes 112 entries and a base of 100.
    EXPECT_EQ(dic.TextSettings().size(), 112u);
    // The result is the position in the shown list, not the code: 11 is the second item of the
    // root. The whole string must match, so "a" does not find "ab".
    EXPECT_EQ(dic.GetAtRensoIndexByParentByStr(kCodeKamokuRoot, "ab"), 2);
    EXPECT_EQ(dic.GetAtRensoIndexByParentByStr(kCodeKamokuRoot, "a"), 0);
    EXPECT_EQ(dic.GetAtRensoIndexByParentByStr(kCodeKamokuRoot, ""), 0);
    EXPECT_EQ(dic.GetAtRensoIndexByParentByStr(11, "ab"), 0);  // no shown list
}

TEST(Dic, SettingsGrowAndDoNotMarkModified) {
    Dic dic;
    EXPECT_EQ(dic.GetSetting(0), 31u);
    EXPECT_EQ(dic.GetSetting(101), 0u);
    EXPECT_EQ(dic.GetSetting(-1), 0u);
    dic.SetSetting(120, 15);
    EXPECT_EQ(dic.NumericSettings().size(), 121u);
    // Index 116 lies in the gap between the old end at 100 and the new entry at 120, which is
    // filled with zeros.
    EXPECT_EQ(dic.GetSetting(116), 0u);
    EXPECT_EQ(dic.GetSetting(120), 15u);
    EXPECT_EQ(dic.GetStringSetting(15), "");
    dic.SetStringSetting(15, "社名"_j);
    EXPECT_EQ(dic.TextSettings().size(), 16u);
    EXPECT_EQ(dic.GetStringSetting(15), "社名"_j);
    EXPECT_EQ(dic.GetStringSetting(14), "");
    // Plain settings leave the modified flag alone, although an associative code stored in the
    // same text settings raises it.
    EXPECT_FALSE(dic.IsModified());
}

TEST(Dic, CodesOutsideTheCodeSpaceAreFatal) {
    Dic dic;
    DicPath beyond;
    // SetTop replaces the root itself, so the current code is 10, one past the last built-in code.
    beyond.SetTop(10);
    // An empty tag means the call must return normally. The last two rows mark the limits: 9 is
    // still a valid code, and reading an associative code beyond the codes is allowed, while
    // writing one there is fatal.
    struct Case {
        const char* tag;
        std::function<void()> call;
    } cases[] = {
        {"Dic:GetAtStringByCode:Code > UB", [&] { dic.GetAtStringByCode(10); }},
        {"Dic:GetAtClassByCode:Code > UB", [&] { dic.GetAtClassByCode(10); }},
        {"Dic:GetAtClassByCode:Code > UB", [&] { dic.GetAtClassByCode(-1); }},
        {"Dic:IsGroupParentByCode:Code > UB", [&] { dic.IsGroupParentByCode(10); }},
        {"Dic:SetAtGroupFlagByCode:Code > UB", [&] { dic.SetAtGroupFlagByCode(10); }},
        {"Dic:GetAtGroupParentByCode:Code > UB", [&] { dic.GetAtGroupParentByCode(10); }},
        {"Dic:GetAtCObByCode:Code > UB", [&] { dic.GetAtCObByCode(10); }},
        {"Dic:LocateArray:ParentCode > UB", [&] { dic.LocateArray(beyond); }},
        {"0 > Dic:SetAtRensoStrByCode > UB", [&] { dic.SetAtRensoStrByCode(10, "1"); }},
        {"0 > Dic:SetAtRensoStrByCode > UB", [&] { dic.SetAtRensoStrByCode(-1, "1"); }},
        {"0 > Dic:GetAtRensoStrByCode", [&] { dic.GetAtRensoStrByCode(-1); }},
        {"0 > Dic:GetAtRensoIndexByParentByStr > UB",
         [&] { dic.GetAtRensoIndexByParentByStr(10, "1"); }},
        {"", [&] { dic.GetAtStringByCode(9); }},
        {"", [&] { dic.GetAtRensoStrByCode(10); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FatalTagOf(c.call), c.tag);
    }
}

// EXPECT_DEATH runs the statement in a child process and matches the text against its error
// output, so the real ending is seen here instead of a trapped tag. GoogleTest runs suites whose
// names end in DeathTest ahead of the others.
TEST(DicDeathTest, FatalTagIsShownAndTheProcessEnds) {
    Dic dic;
    EXPECT_DEATH(dic.GetAtStringByCode(10), "Dic:GetAtStringByCode:Code > UB");
    EXPECT_DEATH(dic.SetAtRensoStrByCode(-3, "x"), "0 > Dic:SetAtRensoStrByCode > UB");
}

// The root is the bottom of the stack and does not count in the depth. It cannot be popped: Pop
// then returns false and leaves the path as it was.
TEST(DicPath, StackOfGroupCodes) {
    DicPath path;
    EXPECT_EQ(path.Current(), 1);
    EXPECT_EQ(path.Depth(), 0);
    EXPECT_FALSE(path.Pop());
    path.Reset(2);
    // Pushing the code that is already on top adds no level, so opening the same group twice does
    // not need two steps back.
    path.Push(2);  // already the top
    EXPECT_EQ(path.Depth(), 0);
    path.Push(15);
    path.Push(20);
    EXPECT_EQ(path.Depth(), 2);
    EXPECT_EQ(path.Root(), 2);
    EXPECT_TRUE(path.Contains(15));
    EXPECT_FALSE(path.Contains(1));
    // Replaces 20 by 21 on the same level, so two pops still lead back to the root: 21, then 15,
    // then 2.
    path.SetTop(21);
    EXPECT_EQ(path.Current(), 21);
    EXPECT_FALSE(path.Contains(20));
    EXPECT_TRUE(path.Pop());
    EXPECT_EQ(path.Current(), 15);
    EXPECT_TRUE(path.Pop());
    EXPECT_FALSE(path.Pop());
    EXPECT_EQ(path.Current(), 2);
}

}  // namespace
}  // namespace ledgora
