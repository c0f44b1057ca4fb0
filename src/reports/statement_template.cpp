// The two statement layouts, built once with their names in code page 932.
#include "reports/statement_template.h"

#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {

// Builds both statement layouts as constant tables whose rows carry name, class, group flag,
// position, print kind and two indents. The structure checks walk a table in order, skip rows with
// position 0 and look up the others in the dictionary's top-level list at offset plus position.
// Positions must therefore run upward without gaps, to 23 here and to 6 in the sole-proprietor
// table. Each table is built on the first call of its function and handed out by reference, so
// callers share one copy.
const CorporateTemplateTable& CorporateTemplate() {
    // Rows stand in print order, headings and totals between the accounts. The offset is 0 for
    // this table, so position 13, 売上高, has to be entry 13 of the top-level list. A name is no
    // unique key: 当期未処分利益 stands in both the balance sheet and the profit-and-loss part. A row
    // left out would still compile, leaving an empty heading row with position 0 at the end.
    static const CorporateTemplateTable rows{{
        {"【仕訳辞書】"_j, kClassAsset, true, 1, kRowNeverPrinted, 0, 0},
        {"（資産の部）"_j, kClassBlank, false, 0, kRowTotal, 0, 0},
        {"流動資産"_j, kClassAsset, true, 2, kRowGroupWithChildren, 0, 1},
        {"固定資産"_j, kClassBlank, false, 0, kRowTotal, 0, 0},
        {"有形固定資産"_j, kClassAsset, true, 3, kRowGroupWithChildren, 1, 1},
        {"無形固定資産"_j, kClassAsset, true, 4, kRowGroupWithChildren, 1, 1},
        {"投資等"_j, kClassAsset, true, 5, kRowGroupWithChildren, 1, 1},
        {"繰延資産"_j, kClassAsset, true, 6, kRowGroupWithChildren, 0, 1},
        {"（負債の部）"_j, kClassBlank, false, 0, kRowTotal, 0, 0},
        {"流動負債"_j, kClassLiability, true, 7, kRowGroupWithChildren, 0, 1},
        {"固定負債"_j, kClassLiability, true, 8, kRowGroupWithChildren, 0, 1},
        {"引当金"_j, kClassLiability, true, 9, kRowGroupWithChildren, 0, 1},
        {"（資本の部）"_j, kClassBlank, false, 0, kRowTotal, 0, 0},
        {"資本金"_j, kClassCapital, false, 10, kRowInnerAmount, 0, 0},
        {"法定準備金"_j, kClassCapital, true, 11, kRowGroupWithChildren, 0, 1},
        {"任意積立金"_j, kClassCapital, true, 12, kRowGroupWithChildren, 0, 1},
        {"当期未処分利益"_j, kClassBlank, false, 0, kRowInnerAmount, 1, 0},
        {"[当期利益"_j, kClassBlank, false, 0, kRowInnerAmount, 1, 0},
        {"（経常損益の部）"_j, kClassBlank, false, 0, kRowHeading, 0, 0},
        {"営業損益の部"_j, kClassBlank, false, 0, kRowHeading, 1, 0},
        {"売上高"_j, kClassRevenue, true, 13, kRowGroupWithChildren, 2, 3},
        {"売上原価"_j, kClassExpense, true, 14, kRowGroupWithChildren, 2, 3},
        {"売上総利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"販売費一般管理費"_j, kClassExpense, true, 15, kRowGroupWithChildren, 2, 3},
        {"営業利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"営業外損益の部"_j, kClassBlank, false, 0, kRowHeading, 1, 0},
        {"営業外収益"_j, kClassRevenue, true, 16, kRowGroupWithChildren, 2, 3},
        {"営業外費用"_j, kClassExpense, true, 17, kRowGroupWithChildren, 2, 3},
        {"経常利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"（特別損益の部）"_j, kClassBlank, false, 0, kRowHeading, 0, 0},
        {"特別利益"_j, kClassRevenue, true, 18, kRowGroupWithChildren, 2, 3},
        {"特別損失"_j, kClassExpense, true, 19, kRowGroupWithChildren, 2, 3},
        {"税引前当期利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"法人税等"_j, kClassExpense, false, 20, kRowOuterAmount, 2, 0},
        {"当期利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"前期繰越利益"_j, kClassBlank, false, 0, kRowOuterAmount, 2, 0},
        {"取崩額"_j, kClassRevenue, true, 21, kRowChildrenOnly, 2, 2},
        {"配当及び役員賞与"_j, kClassExpense, true, 22, kRowChildrenOnly, 2, 2},
        {"積立額"_j, kClassExpense, true, 23, kRowChildrenOnly, 2, 2},
        {"当期未処分利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
    }};
    return rows;
}

const SoleProprietorTemplateTable& SoleProprietorTemplate() {
    // Positions are relative here: if the first revenue or expense entry has index 9, the offset
    // is 8 and position 2, 売上原価, is looked for at index 10. The last row is never printed but
    // still needs its position, because the check expects six matches.
    static const SoleProprietorTemplateTable rows{{
        {"売上(収入)"_j, kClassRevenue, true, 1, kRowGroupWithChildren, 0, 2},
        {"計"_j, kClassBlank, false, 0, kRowInnerAmount, 4, 0},
        {"売上原価"_j, kClassExpense, true, 2, kRowGroupWithChildren, 0, 2},
        {"差引原価"_j, kClassBlank, false, 0, kRowInnerAmount, 4, 0},
        {"売上総利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"経費"_j, kClassExpense, true, 3, kRowGroupWithChildren, 0, 2},
        {"計"_j, kClassBlank, false, 0, kRowInnerAmount, 4, 0},
        {"営業利益"_j, kClassBlank, false, 0, kRowTotal, 6, 0},
        {"各種引当金・準備金等"_j, kClassBlank, false, 0, kRowHeading, 0, 0},
        {"引当金等繰戻"_j, kClassExpense, true, 4, kRowGroupWithChildren, 1, 2},
        {"計"_j, kClassBlank, false, 0, kRowInnerAmount, 4, 0},
        {"引当金等繰入"_j, kClassExpense, true, 5, kRowGroupWithChildren, 1, 2},
        {"計"_j, kClassBlank, false, 0, kRowInnerAmount, 4, 0},
        {"青色申告特別控除前の所得金額"_j, kClassBlank, false, 0, kRowTotal, 4, 0},
        {"利益処分"_j, kClassExpense, false, 6, kRowNeverPrinted, 0, 0},
    }};
    return rows;
}

}  // namespace ledgora
