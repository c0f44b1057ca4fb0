// The aggregation sequence: numbering of both roots and the built-ins, and the broken trees.
#include "store/syukei_sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "dic/dic.h"
#include "dic/dic_rows.h"
#include "support/fatal_trap.h"

namespace ledgora {
namespace {

using testing::DicOf;
using testing::FatalRaised;
using testing::FatalTagOf;
using testing::FatalTrap;
using testing::ShowListOf;

// Checks the numbers SyukeiSequence gives to the codes of a Dic. Accounts are numbered from 1 in
// list order, with a group's members directly after their parent; the built-ins follow, and
// descriptions count from 1 on their own. A code without a number reads 0. Broken trees must raise
// a tag through Build and yield the same messages from TryBuild, which ends nothing. The last test
// covers the Dic's own search for well-known items. The helper copies the numbers into a vector
// indexed by code.
std::vector<int> Numbers(const SyukeiSequence& sequence) {
    std::vector<int> numbers;
    for (int code = 0; code < sequence.Size(); ++code) {
        numbers.push_back(sequence.At(code));
    }
    return numbers;
}

TEST(SyukeiSequence, WorkedExample) {
    // Rows take codes from 10 upwards; the two lists after them are the account and the
    // description list. A negative class marks a group parent, followed by its members. Accounts
    // 10 to 14 get 1 to 5, the built-ins 5, 3, 4, 6 and 7 continue with 6 to 10, and descriptions
    // 9 and 15 get 1 and 2.
    Dic dic = DicOf(
        {
            {"現金", kClassAsset},                 // 10
            {"普通預金", -kClassAsset, {12, 13}},  // 11
            {"A銀行", kClassAsset, {}, 11},        // 12
            {"B銀行", kClassAsset, {}, 11},        // 13
            {"売上", kClassRevenue},               // 14
            {"家賃", kClassTekiyo},                // 15
        },
        {10, 11, 14}, {9, 15});
    SyukeiSequence sequence;
    sequence.Build(dic);
    //                                  code: 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15
    EXPECT_EQ(Numbers(sequence),
              (std::vector<int>{0, 0, 0, 7, 8, 6, 9, 10, 0, 1, 1, 2, 3, 4, 5, 2}));
    // The highest code is 15, so 16 and -1 lie just outside on either end; At answers 0 there
    // instead of failing.
    EXPECT_EQ(sequence.At(16), 0);
    EXPECT_EQ(sequence.At(-1), 0);
}

TEST(SyukeiSequence, BothRootsEmptyNumberOnlyTheBuiltIns) {
    Dic dic = DicOf({}, {}, {});
    dic.SetAtSignedClassByCode(kCodeKome, kClassBlank);  // else ※ is a classed item left out
    SyukeiSequence sequence;
    sequence.Build(dic);
    // With no accounts ahead of them, the built-ins start at 1 in their fixed order: code 5, then
    // 3, 4, 6 and 7.
    EXPECT_EQ(Numbers(sequence), (std::vector<int>{0, 0, 0, 2, 3, 1, 4, 5, 0, 0}));
}

TEST(SyukeiSequence, GroupsWithoutMembersAndRebuildsStartAfresh) {
    Dic dic =
        DicOf({{"経費", -kClassExpense, {}}, {"雑費", -kClassExpense}, {"売上", kClassRevenue}},
              {10, 11, 12});
    // One group now has an empty member list and the other no list at all; both must still get a
    // number and pass the count on to the next item.
    dic.SetAtCObByCode(11, std::nullopt);
    SyukeiSequence sequence;
    sequence.Build(dic);
    EXPECT_EQ(Numbers(sequence), (std::vector<int>{0, 0, 0, 5, 6, 4, 7, 8, 0, 1, 1, 2, 3}));

    // The new order gives 12, 10 and 11 the numbers 1, 2 and 3. Numbers left over from the first
    // build would make these items look like duplicates, so Build has to start from a cleared
    // state.
    dic.SetAtCObByCode(kCodeKamokuRoot, ShowListOf({12, 10, 11}));
    sequence.Build(dic);
    EXPECT_EQ(Numbers(sequence), (std::vector<int>{0, 0, 0, 5, 6, 4, 7, 8, 0, 1, 2, 3, 1}));
}

TEST(SyukeiSequence, BrokenTreesAreFatal) {
    // The digit in a tag tells where the break was met: 1 for an item of the wrong class in a root
    // list, 2 for a root item that already has a number, 3 for a group member that already has
    // one. An empty tag stands for a tree that must build without complaint.
    struct Case {
        const char* name;
        std::function<Dic()> dic;
        const char* tag;
    } cases[] = {
        {"description in the account list",
         [] {
             return DicOf({{"家賃", kClassTekiyo}}, {10}, {9});
         },
         "Book:SetSyukeiSequence:1:ClassInvalid"},
        {"blank item in the account list", [] { return DicOf({}, {8}); },
         "Book:SetSyukeiSequence:1:ClassInvalid"},
        {"account in the description list",
         [] {
             return DicOf({{"現金", kClassAsset}}, {}, {9, 10});
         },
         "Book:SetSyukeiSequence:1:ClassInvalid"},
        {"item twice in the account list",
         [] {
             return DicOf({{"現金", kClassAsset}}, {10, 10});
         },
         "Book:SetSyukeiSequence:2:DuplicateKoumoku"},
        {"description in both the root and a group",
         [] {
             // The root lists 9 first, so it has its number by the time group 10 offers it again
             // as a member.
             return DicOf({{"交通", -kClassTekiyo, {9}}}, {}, {9, 10});
         },
         "Book:SetSyukeiSequence:3:DuplicateKoumoku"},
        {"group member also in the root after the group",
         [] {
             // Group 10 numbers its member 11 at once, so the root's own entry for 11 comes second
             // and raises the root tag, not the member one.
             return DicOf({{"預金", -kClassAsset, {11}}, {"A銀行", kClassAsset}}, {10, 11});
         },
         "Book:SetSyukeiSequence:2:DuplicateKoumoku"},
        {"account in two groups",
         [] {
             // Code 12 gets its number under group 10 and is met again under group 11.
             return DicOf({{"預金", -kClassAsset, {12}},
                           {"貯金", -kClassAsset, {12}},
                           {"A銀行", kClassAsset}},
                          {10, 11});
         },
         "Book:SetSyukeiSequence:3:DuplicateKoumoku"},
        {"前期繰越 in a group",
         [] {
             // Built-ins are numbered after the account list. One that a group has already taken
             // is found at that point, and each of the five has a tag of its own.
             return DicOf({{"預金", -kClassAsset, {5}}}, {10});
         },
         "Book:SetSyukeiSequence:DuplicateKurikosi"},
        {"純損益 in a group",
         [] {
             return DicOf({{"預金", -kClassAsset, {3}}}, {10});
         },
         "Book:SetSyukeiSequence:DuplicateJunsoneki"},
        {"資本金 in a group",
         [] {
             return DicOf({{"預金", -kClassAsset, {4}}}, {10});
         },
         "Book:SetSyukeiSequence:DuplicateSihonkin"},
        {"残高 in a group",
         [] {
             return DicOf({{"預金", -kClassAsset, {6}}}, {10});
         },
         "Book:SetSyukeiSequence:DuplicateZandaka"},
        {"損益 in a group",
         [] {
             return DicOf({{"預金", -kClassAsset, {7}}}, {10});
         },
         "Book:SetSyukeiSequence:DuplicateSoneki"},
        {"more numbers than codes",
         [] {
             // The group, its five members and the five built-ins need numbers 1 to 11, while the
             // highest code is 10.
             return DicOf({{"預金", -kClassAsset, {0, 1, 2, 8, 9}}}, {10}, {});
         },
         "Book:SetSyukeiSequence:TooManyKamoku"},
        {"account in no list",
         [] {
             return DicOf({{"現金", kClassAsset}}, {});
         },
         "Book:SetSyukeiSequence:MissingKamokuOrHozyo"},
        {"member of a group inside a group",
         [] {
             // Groups are followed one level deep: 11 is numbered as a member of 10, but its own
             // member 12 is not reached and counts as missing.
             return DicOf({{"預金", -kClassAsset, {11}},
                           {"銀行", -kClassAsset, {12}},
                           {"A銀行", kClassAsset}},
                          {10});
         },
         "Book:SetSyukeiSequence:MissingKamokuOrHozyo"},
        {"member outside the code space",
         [] {
             return DicOf({{"預金", -kClassAsset, {40}}}, {10});
         },
         "Dic:GetAtClassByCode:Code > UB"},
        {"codes 1, 2 and 8 are not missing", [] { return DicOf({}, {}); }, ""},
    };
    for (const Case& c : cases) {
        // The tree is made outside the trap, so a tag caught below can come from Build alone.
        Dic dic = c.dic();
        SyukeiSequence sequence;
        EXPECT_EQ(FatalTagOf([&] { sequence.Build(dic); }), c.tag) << c.name;
        // The same trees found while a file is read give their tag without ending anything.
        if (std::string_view(c.tag).starts_with("Dic:")) {
            // This break is raised by the Dic's own range check, so the expectation of a run
            // without a fatal does not apply to it.
            continue;
        }
        // No value means that the tree is sound; otherwise the first message is the tag that Build
        // raised.
        std::optional<std::vector<std::string>> broken;
        EXPECT_EQ(FatalTagOf([&] { broken = SyukeiSequence().TryBuild(dic); }), "") << c.name;
        EXPECT_EQ(broken ? broken->front() : "", c.tag) << c.name;
    }
}

// Appends codes until 27 exists, then gives a class to 27 alone and puts it in no list. The codes
// appended before it get no class here, so the message must name 27.
Dic DicMissingCode27() {
    Dic dic;
    while (dic.GetUpperBound() < 27) {
        dic.AppendCode();
    }
    dic.SetAtStringByCode(27, "x");
    dic.SetAtSignedClassByCode(27, kClassAsset);
    return dic;
}

TEST(SyukeiSequence, MissingCodeIsNamedInTheSecondMessage) {
    Dic dic = DicMissingCode27();
    SyukeiSequence sequence;
    // While the trap lives, a fatal diagnostic arrives as a FatalRaised exception that carries the
    // messages; it must exist before Build runs.
    FatalTrap trap;
    try {
        sequence.Build(dic);
        // Reached only if Build returns, which would otherwise let the test pass without a check.
        ADD_FAILURE() << "no fatal diagnostic";
    } catch (const FatalRaised& raised) {
        EXPECT_EQ(
            raised.messages(),
            (std::vector<std::string>{"Book:SetSyukeiSequence:MissingKamokuOrHozyo", "Code=27"}));
        // TryBuild must return both messages, the tag and the code, exactly as Build raised them.
        EXPECT_EQ(sequence.TryBuild(dic), raised.messages());
    }
}

TEST(SyukeiSequenceDeathTest, MissingCodeEndsTheProcess) {
    Dic dic = DicMissingCode27();
    SyukeiSequence sequence;
    // Without a trap the messages go to the error output, one per line, hence the line break in
    // the pattern.
    EXPECT_DEATH(sequence.Build(dic), "MissingKamokuOrHozyo\nCode=27");
}

TEST(SyukeiSequence, WellKnownCodesTakeTheLowestPlainItem) {
    // A name alone does not decide: 現金 occurs as a group, a description and two plain assets, and
    // the lower asset, 13, is taken. For 【仕訳辞書】 the rule is reversed, so plain item 10 is passed
    // over for group 18.
    Dic dic = DicOf(
        {
            {"【仕訳辞書】", kClassAsset},   // 10: a plain item is never taken
            {"現金", -kClassAsset},          // 11: a group parent is never taken
            {"現金", kClassTekiyo},          // 12
            {"現金", kClassAsset},           // 13
            {"現金", kClassAsset},           // 14
            {"売上", kClassRevenue},         // 15
            {"仕入", kClassExpense},         // 16
            {"租税公課", kClassExpense},     // 17
            {"【仕訳辞書】", -kClassAsset},  // 18
            {"【仕訳辞書】", -kClassAsset},  // 19
            {"仕入", kClassRevenue},         // 20
        },
        {});
    dic.FindSyukeiCodes();
    EXPECT_EQ(dic.GenkinCode(), 13);
    EXPECT_EQ(dic.UriageCode(), 15);
    EXPECT_EQ(dic.SiireCode(), 16);
    EXPECT_EQ(dic.SozeiKoukaCode(), 17);
    EXPECT_EQ(dic.SiwakeDicCode(), 18);

    // Each refresh starts from nothing: a renamed item gives way to the next, or to none.
    dic.SetAtStringByCode(13, "x");
    dic.FindSyukeiCodes();
    EXPECT_EQ(dic.GenkinCode(), 14);
    dic.SetAtStringByCode(14, "x");
    // Turning 18 into a plain item disqualifies it, and group 19 takes its place. No 現金 asset is
    // left by now, so that code falls back to 0.
    dic.SetAtSignedClassByCode(18, kClassAsset);
    dic.FindSyukeiCodes();
    EXPECT_EQ(dic.GenkinCode(), 0);
    EXPECT_EQ(dic.SiwakeDicCode(), 19);
}

}  // namespace
}  // namespace ledgora
