// The corporate and sole-proprietor structure checks of the account dictionary's top level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dic/dic.h"
#include "reports/statement_structure.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "support/book_builder.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// One top-level account as the checks see it: name, class and whether it is a group. The tests
// alter a list of these before any dictionary exists, so a case can break one property and leave
// the rest intact.
struct Parent {
    std::string name;
    int dicClass;
    bool group;
};

using Parents = std::vector<Parent>;
using Change = std::function<void(Parents&)>;

// A book whose account dictionary holds the parents in order, each group with one child.
void BuildParents(Book& book, const Parents& parents) {
    BookBuilder builder(book);
    for (std::size_t index = 0; index < parents.size(); ++index) {
        const Parent& parent = parents[index];
        if (!parent.group) {
            builder.Kamoku(parent.name, parent.dicClass);
            continue;
        }
        builder.KamokuGroup(parent.name, parent.dicClass);
        // The index keeps child names distinct, such as 子0 and 子1, and the child takes its
        // parent's class. The children give the dictionary entries below the top level, which the
        // checks must not count as parents.
        builder.Kamoku("子" + std::to_string(index), parent.dicClass, parent.name);
    }
}

// The 23 parents the corporate check accepts, in order. The cases below address them by index: 9
// is 資本金, 12 is 売上高, 19 is 法人税等. Those at 9 and 19 are the two that are not groups. Inserting or
// moving a row shifts what the cases alter.
const Parents kCorporateParents = {
    {"【仕訳辞書】", kClassAsset, true},
    {"流動資産", kClassAsset, true},
    {"有形固定資産", kClassAsset, true},
    {"無形固定資産", kClassAsset, true},
    {"投資等", kClassAsset, true},
    {"繰延資産", kClassAsset, true},
    {"流動負債", kClassLiability, true},
    {"固定負債", kClassLiability, true},
    {"引当金", kClassLiability, true},
    {"資本金", kClassCapital, false},
    {"法定準備金", kClassCapital, true},
    {"任意積立金", kClassCapital, true},
    {"売上高", kClassRevenue, true},
    {"売上原価", kClassExpense, true},
    {"販売費一般管理費", kClassExpense, true},
    {"営業外収益", kClassRevenue, true},
    {"営業外費用", kClassExpense, true},
    {"特別利益", kClassRevenue, true},
    {"特別損失", kClassExpense, true},
    {"法人税等", kClassExpense, false},
    {"取崩額", kClassRevenue, true},
    {"配当及び役員賞与", kClassExpense, true},
    {"積立額", kClassExpense, true},
};

// The six profit and loss parents, to be found one after the other. The parentheses in the first
// name are one-byte characters, and a case below shows that the two-byte form is refused. The last
// parent is the one that is not a group.
const Parents kSoleProprietorParents = {
    {"売上(収入)", kClassRevenue, true},   {"売上原価", kClassExpense, true},
    {"経費", kClassExpense, true},         {"引当金等繰戻", kClassExpense, true},
    {"引当金等繰入", kClassExpense, true}, {"利益処分", kClassExpense, false},
};

// Placed before the six, so these take indexes 0 to 3 and the six take 4 to 9. The first is a
// group with a child, so an expected offset of 4 also shows that the offset counts top-level
// parents and not every dictionary entry.
const Parents kBalanceParents = {
    {"【仕訳辞書】", kClassAsset, true},
    {"現金", kClassAsset, false},
    {"買掛金", kClassLiability, false},
    {"元入金", kClassCapital, false},
};

// Each failing case departs from the accepted layout in one respect: count, name, order, class or
// group flag. Both directions of the flag are tried, a plain account made a group and a group made
// plain.
TEST(CheckCorporateStructure, TwentyThreeParentsInOrder) {
    struct Case {
        const char* name;
        Change change;
        bool expected;
    } cases[] = {
        {"the layout with children", [](Parents&) {}, true},
        {"22 parents", [](Parents& p) { p.pop_back(); }, false},
        {"24 parents",
         [](Parents& p) {
             p.push_back({"雑収入", kClassRevenue, false});
         },
         false},
        {"売上 for 売上高", [](Parents& p) { p[12].name = "売上"; }, false},
        {"template group not first", [](Parents& p) { std::swap(p[0], p[1]); }, false},
        {"wrong class", [](Parents& p) { p[19].dicClass = kClassLiability; }, false},
        {"資本金 as a group", [](Parents& p) { p[9].group = true; }, false},
        {"法定準備金 without group flag", [](Parents& p) { p[10].group = false; }, false},
        {"empty dictionary", [](Parents& p) { p.clear(); }, false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, since the change edits the list in place.
        Parents parents = kCorporateParents;
        c.change(parents);
        Book book;
        BuildParents(book, parents);
        EXPECT_EQ(CheckCorporateStructure(book.GetDic()), c.expected) << c.name;
    }
}

// The offset is checked on failure as well. It stays 4 when the first of the six is renamed or
// when one is missing, so it marks where the profit and loss parents start and does not mean that
// they matched. Callers need the return value for that.
TEST(CheckSoleProprietorStructure, SixConsecutiveParentsAnywhere) {
    struct Case {
        const char* name;
        Change change;
        bool expected;
        int offset;
    } cases[] = {
        {"after balance parents", [](Parents&) {}, true, 4},
        {"balance parents after the six too",
         [](Parents& p) {
             p.push_back({"事業主借", kClassLiability, false});
         },
         true, 4},
        {"the six alone", [](Parents& p) { p.erase(p.begin(), p.begin() + 4); }, true, 0},
        {"two-byte parentheses", [](Parents& p) { p[4].name = "売上（収入）"; }, false, 4},
        {"balance parent between two of the six",
         [](Parents& p) {
             // Index 7 lies between 経費 at 6 and 引当金等繰戻, which moves to 8. A balance parent may
             // stand before or after the six but not among them.
             p.insert(p.begin() + 7, {"備品", kClassAsset, false});
         },
         false, 4},
        {"a seventh expense parent",
         [](Parents& p) {
             // The six are still complete and in order here; the extra expense parent behind them
             // is what fails the check, unlike the liability parent added in the second case.
             p.push_back({"雑損失", kClassExpense, false});
         },
         false, 4},
        {"利益処分 missing", [](Parents& p) { p.pop_back(); }, false, 4},
        {"経費 before 売上原価", [](Parents& p) { std::swap(p[5], p[6]); }, false, 4},
        {"経費 without group flag", [](Parents& p) { p[6].group = false; }, false, 4},
    };
    for (const Case& c : cases) {
        Parents parents = kBalanceParents;
        parents.insert(parents.end(), kSoleProprietorParents.begin(), kSoleProprietorParents.end());
        c.change(parents);
        Book book;
        BuildParents(book, parents);
        // A value no case expects, so a check that returns without setting the offset is noticed.
        int offset = -1;
        EXPECT_EQ(CheckSoleProprietorStructure(book.GetDic(), offset), c.expected) << c.name;
        EXPECT_EQ(offset, c.offset) << c.name;
    }
}

// With no parents at all the offset is still written, as 0, in place of the -1 it came in with.
TEST(CheckSoleProprietorStructure, EmptyDictionaryFailsWithOffsetZero) {
    Dic dic;
    int offset = -1;
    EXPECT_FALSE(CheckSoleProprietorStructure(dic, offset));
    EXPECT_EQ(offset, 0);
    EXPECT_FALSE(CheckCorporateStructure(dic));
}

// The offset is shared by both sole-proprietor calls, so it is compared after the second one has
// overwritten it. A value of 11 means that eleven top-level parents stand before the six in the
// sample, so adding a balance parent ahead of them changes this number.
TEST(StatementStructure, SampleBooksHaveTheirOwnStructureOnly) {
    auto corporate = MakeCorporateSample();
    auto sole = MakeSoleProprietorSample();
    int offset = -1;
    EXPECT_TRUE(CheckCorporateStructure(corporate->GetDic()));
    EXPECT_FALSE(CheckSoleProprietorStructure(corporate->GetDic(), offset));
    EXPECT_TRUE(CheckSoleProprietorStructure(sole->GetDic(), offset));
    EXPECT_EQ(offset, 11);
    EXPECT_FALSE(CheckCorporateStructure(sole->GetDic()));
}

}  // namespace
}  // namespace ledgora
