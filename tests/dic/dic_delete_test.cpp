// Deleting items and a group's members: built-in and in-use refusals, the two questions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dic/dic.h"
#include "dic/dic_code_use.h"
#include "dic/dic_delete.h"
#include "dic/dic_path.h"
#include "dic/dic_rows.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::RecordingPrompter;
using testing::ShowListOf;

// Journal use given per code as the date text of its first line (UTF-8).
class FakeCodeUse : public DicCodeUse {
public:
    // An empty map means that no journal line uses a code, so whatever refusal remains comes from
    // the dictionary itself.
    explicit FakeCodeUse(std::map<int, std::string> used = {}) : used_(std::move(used)) {}
    // The result is true when the code is free. dateText is written in both cases and cleared for
    // a free code, so a date from an earlier call cannot linger.
    bool IsDicCodeFree(int code, std::string& dateText) const override {
        auto found = used_.find(code);
        dateText = found == used_.end() ? std::string() : FromUtf8(found->second);
        return found == used_.end();
    }

private:
    std::map<int, std::string> used_;
};

// 10 現金, 11 経費 (group of 12 交通費, 13 通信費), 14 家賃 (description), 15 【仕訳辞書】
// holding template 16 家賃払い: 交通費 against 現金, with 家賃 as its credit description.
Dic SmallBook() {
    // The template refers to its items inside its own name text. The shown lists and group parents
    // alone would not reveal that 10 and 14 are in use.
    Dic dic = DicOf({{"現金", kClassAsset},
                     {"経費", -kClassExpense, {12, 13}},
                     {"交通費", kClassExpense, {}, 11},
                     {"通信費", kClassExpense, {}, 11},
                     {"家賃", kClassTekiyo},
                     {"【仕訳辞書】", -kClassAsset, {16}},
                     {"12,10,20,310,414,5家賃払い,6,70,8,9", kClassAsset, {}, 15}},
                    {15, 10, 11}, {kCodeKome, 14});
    dic.FindSyukeiCodes();
    return dic;
}

TEST(DeleteCode, RefusesBuiltInsAndItemsInUse) {
    // An empty notice stands for a silent refusal. That applies to built-in codes other than ※ and
    // to code 17, one above the highest code, 16. When both a journal line and the template use an
    // item, the line is the one reported.
    struct Case {
        const char* label;
        int code;
        std::map<int, std::string> used;
        std::string notice;
    } cases[] = {
        {"built-in", kCodeSyokuti, {}, ""},
        {"above the highest code", 17, {}, ""},
        {"the placeholder description", kCodeKome, {}, "(※)は削除できません。"},
        {"used by a line",
         10,
         {{10, "2004年3月15日"}},
         "(現金)は2004年3月15日に使用しているので削除できません。"},
        {"used by a line and a template",
         14,
         {{14, "2005年1月2日"}},
         "(家賃)は2005年1月2日に使用しているので削除できません。"},
        {"used by a template only",
         14,
         {},
         "(家賃)は仕訳辞書の(家賃払い)で使用しているので削除できません。"},
        {"template account",
         10,
         {},
         "(現金)は仕訳辞書の(家賃払い)で使用しているので削除できません。"},
    };
    for (const Case& c : cases) {
        // The flag controls the notice alone: with show off the deletion is still refused, without
        // a message.
        for (bool show : {true, false}) {
            Dic dic = SmallBook();
            RecordingPrompter prompter;
            EXPECT_FALSE(DeleteCode(dic, c.code, FakeCodeUse(c.used), show, prompter)) << c.label;
            std::vector<std::string> expected;
            if (show && !c.notice.empty()) {
                expected.push_back(c.notice);
            }
            EXPECT_EQ(prompter.Texts(), expected) << c.label;
            // A refusal must come before the first change, so neither the modified flag nor the
            // highest code may move.
            EXPECT_FALSE(dic.IsModified()) << c.label;
            EXPECT_EQ(dic.GetUpperBound(), 16) << c.label;
        }
    }
}

TEST(DeleteCode, FreesTheCodeAndTakesItOutOfEveryList) {
    Dic dic = SmallBook();
    dic.SetAtRensoStrByCode(13, "K");
    // Code 10 is an ordinary item outside group 11, so this checks that the search goes through
    // other lists and not just that of the item's own group.
    dic.SetAtCObByCode(10, ShowListOf({13}));  // a second list holding it
    // Setting up the dictionary has raised both flags, and they must start clear to show that the
    // deletion raises them.
    dic.ClearModified();
    dic.ClearSequenceDirty();
    RecordingPrompter prompter;
    ASSERT_TRUE(DeleteCode(dic, 13, FakeCodeUse(), true, prompter));
    EXPECT_TRUE(prompter.Texts().empty());
    // These checks describe a freed code: no name, blank class, no parent and no list. The number
    // itself stays in the table, so the codes of other items do not change.
    EXPECT_EQ(dic.GetAtStringByCode(13), "");
    EXPECT_EQ(dic.GetAtSignedClassByCode(13), kClassBlank);
    EXPECT_EQ(dic.GetAtGroupParentByCode(13), 0);
    EXPECT_EQ(dic.GetAtCObByCode(13), nullptr);
    EXPECT_EQ(*dic.GetAtCObByCode(11), ShowListOf({12}));
    EXPECT_EQ(*dic.GetAtCObByCode(10), ShowListOf({}));
    // The associative code outlives the deletion and passes to the next item registered under this
    // number.
    EXPECT_EQ(dic.GetAtRensoStrByCode(13), "K");
    EXPECT_TRUE(dic.IsModified() && dic.IsSequenceDirty());

    // A template goes like any item, and then nothing holds 家賃 any more; a deleted group
    // loses its shown list.
    ASSERT_TRUE(DeleteCode(dic, 16, FakeCodeUse(), true, prompter));
    EXPECT_EQ(*dic.GetAtCObByCode(15), ShowListOf({}));
    // The order matters: SmallBook refuses to delete 14 while template 16 uses it, so the template
    // has to go first.
    EXPECT_TRUE(DeleteCode(dic, 14, FakeCodeUse(), true, prompter));
    // Group 11 still shows code 12 at this point, so a group does not have to be empty to be
    // deleted.
    EXPECT_TRUE(DeleteCode(dic, 11, FakeCodeUse(), true, prompter));
    EXPECT_EQ(dic.GetAtCObByCode(11), nullptr);
}

// The count is the number of members shown in the group, including those that will be kept. The
// note about items in use is left out for the template group.
std::string GroupQuestion(const std::string& group, int count, bool note) {
    return "グループの項目の一括削除\n\nグループ(" + group + ")内の全項目(" +
           std::to_string(count) + "個)を一括削除します。" +
           (note ? "但しすでに使用している項目は削除されずに残ります。" : "") +
           "\n一括削除を開始しますか？";
}

const char* const kCannotRestore = "削除した項目は復元できません。よろしいですね。";

TEST(DeleteGroupMembers, AsksTwiceAndKeepsMembersInUseAndSubGroups) {
    // 経費 holds 12 交通費, 13 通信費, 14 会議費, 15 雑費 and the sub-group 16 諸経費.
    struct Case {
        const char* label;
        // Answers are given in the order of the questions. After a first "no" the second question
        // is not asked, so that case queues a single answer.
        std::vector<bool> answers;
        std::vector<std::string> asked;
        // After two yes answers, 12, 14 and 15 are gone. Code 13 stays because a journal line uses
        // it, and 16 stays because it is a group, though both are counted in the 5 of the
        // question.
        std::vector<int> left;
    } cases[] = {
        {"both yes", {true, true}, {GroupQuestion("経費", 5, true), kCannotRestore}, {13, 16}},
        {"first no", {false}, {GroupQuestion("経費", 5, true)}, {12, 13, 14, 15, 16}},
        {"second no",
         {true, false},
         {GroupQuestion("経費", 5, true), kCannotRestore},
         {12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        Dic dic = DicOf({{"現金", kClassAsset},
                         {"経費", -kClassExpense, {12, 13, 14, 15, 16}},
                         {"交通費", kClassExpense, {}, 11},
                         {"通信費", kClassExpense, {}, 11},
                         {"会議費", kClassExpense, {}, 11},
                         {"雑費", kClassExpense, {}, 11},
                         {"諸経費", -kClassExpense, {}, 11}},
                        {10, 11});
        RecordingPrompter prompter;
        for (bool answer : c.answers) {
            answer ? prompter.AnswerYes() : prompter.AnswerNo();
        }
        DicPath path;
        path.Push(11);
        DeleteGroupMembers(dic, path, FakeCodeUse({{13, "2004年4月1日"}}), prompter);
        // The comparison covers the whole record of prompts, so it also shows that keeping code 13
        // brings up no notice of its own.
        EXPECT_EQ(prompter.Texts(), c.asked) << c.label;
        // An answer left over would mean that a question was skipped.
        EXPECT_TRUE(prompter.AllAnswered()) << c.label;
        EXPECT_EQ(*dic.GetAtCObByCode(11), ShowListOf(c.left)) << c.label;
    }
}

TEST(DeleteGroupMembers, TheTemplateGroupIsAskedWithoutTheNote) {
    // The group holds one template, code 16, so the expected count is 1.
    Dic dic = SmallBook();
    RecordingPrompter prompter;
    prompter.AnswerYes();
    prompter.AnswerYes();
    DicPath path;
    path.Push(15);
    DeleteGroupMembers(dic, path, FakeCodeUse(), prompter);
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{GroupQuestion("【仕訳辞書】", 1, false), kCannotRestore}));
    EXPECT_EQ(*dic.GetAtCObByCode(15), ShowListOf({}));
    // The member is really deleted and not just taken out of the list: its name is gone as well.
    EXPECT_EQ(dic.GetAtStringByCode(16), "");
}

TEST(DeleteGroupMembers, AsksNothingOutsideAGroup) {
    Dic dic = SmallBook();
    RecordingPrompter prompter;
    // An empty path points at no group, and the second path ends at code 10, an item whose class
    // is positive. No answers are queued, since neither call may ask.
    DeleteGroupMembers(dic, DicPath(), FakeCodeUse(), prompter);
    DicPath plain;
    plain.Push(10);
    DeleteGroupMembers(dic, plain, FakeCodeUse(), prompter);
    EXPECT_TRUE(prompter.Texts().empty());
    EXPECT_EQ(*dic.GetAtCObByCode(kCodeKamokuRoot), ShowListOf({15, 10, 11}));
}

TEST(DeleteGroupMembers, AnEmptyGroupIsStillAsked) {
    // The negative class alone makes this a group, with no members listed. The question then
    // states a count of 0, and the confirmation still follows.
    Dic dic = DicOf({{"経費", -kClassExpense}}, {10});
    RecordingPrompter prompter;
    prompter.AnswerYes();
    prompter.AnswerYes();
    DicPath path;
    path.Push(10);
    DeleteGroupMembers(dic, path, FakeCodeUse(), prompter);
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{GroupQuestion("経費", 0, true), kCannotRestore}));
}

}  // namespace
}  // namespace ledgora
