// Shown-list edits: insertion positions, removal, moves inside the list, group parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "dic/dic_rows.h"
#include "dic/dic_show_edit.h"
#include "support/fatal_trap.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::FatalTagOf;
using testing::RecordingPrompter;
using testing::ShowListOf;

// Accounts 10 to 14 with 10 to 13 shown in the account dictionary, 14 in no list; 15 a group.
Dic FiveAccounts() {
    // DicOf hands out codes from 10 in row order, so 現金 is 10 and 経費 is 15. Code 14 is left out of
    // the shown list so that it can be inserted, and 15 sits at position 5, not 6.
    return DicOf(
        {{"現金", 1}, {"普通預金", 1}, {"売掛金", 1}, {"備品", 1}, {"車両", 1}, {"経費", -5}},
        {10, 11, 12, 13, 15});
}

ShowList KamokuList(const Dic& dic) {
    return *dic.GetAtCObByCode(kCodeKamokuRoot);
}

TEST(InsertAtCodeInShow, InsertsAppendsAndKeepsExistingMembers) {
    // Positions count from 1 because index 0 holds the placeholder. A request outside 1 to 6 is
    // pulled to the nearer end: -3 and 0 give 1, 99 gives 6. For a code already listed the result
    // is its present position, so asking for 1 with code 12 answers 3.
    struct Case {
        const char* label;
        int position;
        int code;
        int result;
        std::vector<int> members;
        bool changes;
    } cases[] = {
        {"first", 1, 14, 1, {14, 10, 11, 12, 13, 15}, true},
        {"middle", 3, 14, 3, {10, 11, 14, 12, 13, 15}, true},
        {"just past the end", 6, 14, 6, {10, 11, 12, 13, 15, 14}, true},
        {"far past the end", 99, 14, 6, {10, 11, 12, 13, 15, 14}, true},
        {"before the placeholder", 0, 14, 1, {14, 10, 11, 12, 13, 15}, true},
        {"negative", -3, 14, 1, {14, 10, 11, 12, 13, 15}, true},
        {"already a member", 1, 12, 3, {10, 11, 12, 13, 15}, false},
    };
    for (const Case& c : cases) {
        Dic dic = FiveAccounts();
        // A new dictionary starts sequence-dirty, so the flag is cleared here; otherwise the
        // no-change case could not show that it stays clear. The modified flag needs no clearing,
        // since the setters in DicOf leave it unset.
        dic.ClearSequenceDirty();
        EXPECT_EQ(InsertAtCodeInShow(dic, DicPath(), c.position, c.code), c.result) << c.label;
        EXPECT_EQ(KamokuList(dic), ShowListOf(c.members)) << c.label;
        EXPECT_EQ(dic.IsModified(), c.changes) << c.label;
        EXPECT_EQ(dic.IsSequenceDirty(), c.changes) << c.label;
    }
}

TEST(InsertAtCodeInShow, CreatesTheGroupsListAndGuardsTheCode) {
    Dic dic = FiveAccounts();
    // Dropping the list makes the next insertion build one. The new list holds just the
    // placeholder, so the requested position 5 becomes 1.
    dic.SetAtCObByCode(15, std::nullopt);
    DicPath group;
    group.Push(15);
    EXPECT_EQ(InsertAtCodeInShow(dic, group, 5, 14), 1);
    EXPECT_EQ(*dic.GetAtCObByCode(15), ShowListOf({14}));
    // 8 is a built-in and 16 is one past the last code 15. The built-in kCodeKome is accepted
    // below, so the lower bound does not exclude all built-ins.
    for (int code : {8, 0, 16, -1}) {
        EXPECT_EQ(FatalTagOf([&] { InsertAtCodeInShow(dic, group, 1, code); }),
                  "Dic:InsertAtCodeInShow:InvalidCode")
            << code;
    }
    EXPECT_EQ(InsertAtCodeInShow(dic, group, 1, kCodeKome), 1);
}

TEST(RemoveAtInShow, RemovesOnlyPositionsInsideTheList) {
    struct Case {
        int position;
        std::vector<int> members;
    } cases[] = {{1, {11, 12, 13, 15}},
                 {5, {10, 11, 12, 13}},
                 {0, {10, 11, 12, 13, 15}},
                 {6, {10, 11, 12, 13, 15}}};
    for (const Case& c : cases) {
        Dic dic = FiveAccounts();
        RemoveAtInShow(dic, DicPath(), c.position);
        EXPECT_EQ(KamokuList(dic), ShowListOf(c.members)) << c.position;
        // Four members left means one was removed, so the size doubles as the expected modified
        // flag. Position 0, the placeholder, and 6, one past the end, must leave the flag unset.
        EXPECT_EQ(dic.IsModified(), c.members.size() == 4) << c.position;
    }
}

TEST(MoveInShow, MovesWithinTheListAndRefusesPositionsOutsideIt) {
    const std::string outside = "項目の表示範囲の外へは移動できません。";
    // The target is the place the item holds after the move: 5 from 1 takes 10 out and leaves it
    // last. Moving 2 to 2 still counts as a move, with a true result and the modified flag set,
    // whereas a target or source of 0 or 6 is refused with one message.
    struct Case {
        int target;
        int source;
        bool moved;
        std::vector<int> members;
    } cases[] = {
        {1, 3, true, {12, 10, 11, 13, 15}},  {5, 1, true, {11, 12, 13, 15, 10}},
        {3, 4, true, {10, 11, 13, 12, 15}},  {2, 2, true, {10, 11, 12, 13, 15}},
        {0, 2, false, {10, 11, 12, 13, 15}}, {6, 2, false, {10, 11, 12, 13, 15}},
        {2, 0, false, {10, 11, 12, 13, 15}}, {2, 6, false, {10, 11, 12, 13, 15}},
    };
    for (const Case& c : cases) {
        Dic dic = FiveAccounts();
        RecordingPrompter prompter;
        std::string label = std::to_string(c.target) + "<-" + std::to_string(c.source);
        EXPECT_EQ(MoveInShow(dic, DicPath(), c.target, c.source, prompter), c.moved) << label;
        EXPECT_EQ(KamokuList(dic), ShowListOf(c.members)) << label;
        EXPECT_EQ(dic.IsModified(), c.moved) << label;
        EXPECT_EQ(prompter.Texts(),
                  c.moved ? std::vector<std::string>{} : std::vector<std::string>{outside})
            << label;
    }
}

TEST(RemoveFromAllShowLists, ClosesUpEveryListWithoutMarkingTheDictionary) {
    Dic dic = FiveAccounts();
    // Code 11 stands on both sides of 14, so a removal that stopped at the first hit would leave
    // the second one behind.
    dic.SetAtCObByCode(15, ShowListOf({11, 14, 11}));
    // The list kept under kCodeNone is outside the sweep and must still hold 11 afterwards.
    dic.SetAtCObByCode(kCodeNone, ShowListOf({11}));
    RemoveFromAllShowLists(dic, 11);
    EXPECT_EQ(KamokuList(dic), ShowListOf({10, 12, 13, 15}));
    EXPECT_EQ(*dic.GetAtCObByCode(15), ShowListOf({14}));
    EXPECT_EQ(*dic.GetAtCObByCode(kCodeNone), ShowListOf({11}));
    EXPECT_FALSE(dic.IsModified());
}

TEST(SetGroupParent, StoresOnlyAGroupParent) {
    // Being a group parent depends on a negative class, not on owning a list: the account root has
    // a list but class 0, so it is stored as 0, like the plain account 11.
    struct Case {
        int parent;
        int stored;
    } cases[] = {{15, 15}, {11, 0}, {0, 0}, {kCodeKamokuRoot, 0}};
    for (const Case& c : cases) {
        Dic dic = FiveAccounts();
        // Starting from 13 shows that a refused parent resets the stored value to 0 instead of
        // leaving the old one.
        dic.SetAtGroupParentByCode(14, 13);
        dic.ClearModified();
        dic.ClearSequenceDirty();
        SetGroupParent(dic, 14, c.parent);
        EXPECT_EQ(dic.GetAtGroupParentByCode(14), c.stored) << c.parent;
        EXPECT_FALSE(dic.IsModified() || dic.IsSequenceDirty()) << c.parent;
    }
}

}  // namespace
}  // namespace ledgora
