// Registration and renaming: trimmed unique names, reuse of freed codes, the code space limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/dic.h"
#include "dic/dic_register.h"
#include "dic/dic_rows.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::RecordingPrompter;

// Shared by the registration and renaming tests, which expect the same wording for a blank name.
constexpr const char* kBlankNotice = "空白は登録できません。";

// Frees a code the way a deletion leaves it.
void FreeCode(Dic& dic, int code) {
    // The associative code is not touched, as in a deletion, so a later registration can take it
    // over.
    dic.SetAtStringByCode(code, "");
    dic.SetAtSignedClassByCode(code, kClassBlank);
    // nullopt removes the list altogether. A list holding just the placeholder would still count
    // as a list and keep the code from being reused.
    dic.SetAtCObByCode(code, std::nullopt);
}

TEST(RegisterItem, TrimsTheNameAndKeepsNamesUniqueWithinAClass) {
    Dic dic;
    RecordingPrompter prompter;
    // The steps share one dictionary, so a later step finds what an earlier one registered.
    // Full-width spaces are trimmed like ASCII ones. The same name gets a second code under
    // another class, but a negative class finds the item registered under the positive one.
    struct Step {
        const char* name;  // UTF-8
        int dicClass;
        int code;
        bool changes;
    } steps[] = {
        {"　交通費 ", kClassExpense, 10, true}, {"交通費", kClassExpense, 10, false},
        {"交通費", kClassTekiyo, 11, true},     {"  交通費　", kClassTekiyo, 11, false},
        {"交通費", -kClassExpense, 10, false},  {"※", kClassTekiyo, kCodeKome, false},
    };
    for (const Step& step : steps) {
        // Both flags are cleared before each step, so finding an existing name can be told apart
        // from adding one.
        dic.ClearModified();
        dic.ClearSequenceDirty();
        EXPECT_EQ(RegisterItem(dic, FromUtf8(step.name), step.dicClass, prompter), step.code)
            << step.name;
        EXPECT_EQ(dic.IsModified(), step.changes) << step.name;
        EXPECT_EQ(dic.IsSequenceDirty(), step.changes) << step.name;
    }
    EXPECT_EQ(ToUtf8(dic.GetAtStringByCode(10)), "交通費");
    EXPECT_EQ(dic.GetAtSignedClassByCode(10), kClassExpense);
    EXPECT_EQ(dic.GetAtCObByCode(10), nullptr);
    int owner = 0;
    // Registration puts the new item in no shown list and gives it none of its own. Placing it in
    // a list is left to the caller.
    EXPECT_EQ(dic.FindShowParents(10, owner), 0);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST(RegisterItem, RefusesBlankNames) {
    for (const char* name : {"", " ", "　", "　 　"}) {
        Dic dic;
        RecordingPrompter prompter;
        // 0 reports failure. It cannot be mistaken for a new item, because codes 0 to 9 belong to
        // the built-ins.
        EXPECT_EQ(RegisterItem(dic, FromUtf8(name), kClassExpense, prompter), 0) << name;
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kBlankNotice}) << name;
        // The highest code is still 9, so the name is checked before a code is taken.
        EXPECT_EQ(dic.GetUpperBound(), 9);
        EXPECT_FALSE(dic.IsModified());
    }
}

TEST(RegisterItem, ReusesTheLowestFreedCodeWithItsAssociativeCode) {
    Dic dic = DicOf({{"旅費", kClassExpense},
                     {"通信費", kClassExpense},
                     {"雑費", kClassExpense},
                     {"会議費", kClassExpense}},
                    {10, 11, 12, 13});
    dic.SetAtRensoStrByCode(11, "T");
    // The higher code is freed first, so getting 11 next shows that the lowest free code is chosen
    // and not the one freed first.
    FreeCode(dic, 13);
    FreeCode(dic, 11);
    RecordingPrompter prompter;
    EXPECT_EQ(RegisterItem(dic, "交際費"_j, kClassExpense, prompter), 11);
    // The new item takes over the "T" left on the code, because neither freeing nor registering
    // clears it.
    EXPECT_EQ(dic.GetAtRensoStrByCode(11), "T");
    EXPECT_EQ(RegisterItem(dic, "広告費"_j, kClassExpense, prompter), 13);
    // With both gaps filled, the table grows by one code, from 13 to 14.
    EXPECT_EQ(RegisterItem(dic, "保険料"_j, kClassExpense, prompter), 14);
    EXPECT_EQ(dic.GetUpperBound(), 14);

    // A code with a shown list or a class is not free, even without a name.
    Dic fresh;
    int listed = fresh.AppendCode();
    fresh.SetAtCObByCode(listed, ShowList{0});
    int classed = fresh.AppendCode();
    fresh.SetAtSignedClassByCode(classed, kClassAsset);
    // Codes 10 and 11 have no name, but one owns a list and the other has a class, so both are
    // passed over and 12 is appended.
    EXPECT_EQ(RegisterItem(fresh, "現金"_j, kClassAsset, prompter), 12);
}

TEST(RegisterItem, RefusesACodeAboveTheLimit) {
    Dic dic;
    // Fills the table without gaps up to the limit. The number in a name equals its code, so 項目500
    // can be looked up below as code 500.
    while (dic.GetUpperBound() < kMaxRegisterCode) {
        int code = dic.AppendCode();
        dic.SetAtStringByCode(code, "項目"_j + std::to_string(code));
        dic.SetAtSignedClassByCode(code, kClassExpense);
    }
    dic.ClearModified();
    RecordingPrompter prompter;
    EXPECT_EQ(RegisterItem(dic, "交通費"_j, kClassExpense, prompter), 0);
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"項目数が限界1000を超えるので登録できません。"});
    // The refusal must not leave an appended code behind, or the table would exceed the limit.
    EXPECT_EQ(dic.GetUpperBound(), kMaxRegisterCode);
    EXPECT_FALSE(dic.IsModified());

    // An existing name is found before the limit counts; a freed code below it is reused.
    EXPECT_EQ(RegisterItem(dic, "項目500"_j, kClassExpense, prompter), 500);
    // The highest code stays at the limit after this, so the registration succeeds only because
    // free codes are searched before the limit is applied.
    FreeCode(dic, kMaxRegisterCode);
    EXPECT_EQ(RegisterItem(dic, "交通費"_j, kClassExpense, prompter), kMaxRegisterCode);
}

TEST(RenameItem, RefusesBlankDuplicateAndBuiltInNames) {
    struct Case {
        const char* label;
        // Items take codes 10 to 12, so 13 is above the highest. The blank check comes first:
        // built-in code 5 with an empty name brings up the notice, while built-in code 8 with a
        // real name is refused silently. The placeholder description is a built-in that may be
        // renamed.
        int code;
        const char* name;  // UTF-8
        // An item's own name counts as a duplicate too, so renaming to the same text is refused
        // with a notice. A name held only in another class does not clash.
        bool renamed;
        const char* stored;
        std::vector<std::string> notices;
    } cases[] = {
        {"new name, trimmed", 10, "　旅費交通費 ", true, "旅費交通費", {}},
        {"own name",
         10,
         "交通費",
         false,
         "交通費",
         {"(交通費)は項目名がすでに使われているものと重複するので変更できません。"}},
        {"name of another expense",
         10,
         " 通信費",
         false,
         "交通費",
         {"(通信費)は項目名がすでに使われているものと重複するので変更できません。"}},
        {"name used only by a description", 10, "会費", true, "会費", {}},
        {"blank", 10, "　", false, "交通費", {kBlankNotice}},
        {"blank before the code check", 5, "", false, "前期繰越", {kBlankNotice}},
        {"built-in", 8, "雑口", false, "諸口", {}},
        {"above the highest code", 13, "雑費", false, nullptr, {}},
        {"the placeholder description", kCodeKome, "記入", true, "記入", {}},
    };
    for (const Case& c : cases) {
        Dic dic =
            DicOf({{"交通費", kClassExpense}, {"通信費", kClassExpense}, {"会費", kClassTekiyo}},
                  {10, 11}, {kCodeKome, 12});
        RecordingPrompter prompter;
        EXPECT_EQ(RenameItem(dic, c.code, FromUtf8(c.name), prompter), c.renamed) << c.label;
        EXPECT_EQ(prompter.Texts(), c.notices) << c.label;
        // A refused rename leaves the dictionary unmodified, and a successful one marks it.
        EXPECT_EQ(dic.IsModified(), c.renamed) << c.label;
        // A null entry is used for code 13, which is not in the dictionary and has no stored name
        // to compare.
        if (c.stored != nullptr) {
            EXPECT_EQ(ToUtf8(dic.GetAtStringByCode(c.code)), c.stored) << c.label;
        }
    }
}

}  // namespace
}  // namespace ledgora
