// The constant layouts of the printed statements: which parent accounts they name, in order.
#pragma once

#include <array>
#include <string>

namespace ledgora {

// How a template row is printed.
enum StatementRowKind : int {
    kRowHeading = 0,
    kRowInnerAmount = 1,
    kRowOuterAmount = 2,
    kRowTotal = 3,
    kRowChildrenOnly = 4,
    kRowGroupWithChildren = 5,
    kRowNeverPrinted = 6,
};

// One row of a statement layout; position 0 marks a row that stands for no account.
struct StatementTemplateRow {
    std::string name;  // code page 932
    int dicClass;
    bool group;
    int position;
    int rowKind;
    int indent;
    int childIndent;
};

constexpr int kCorporateRowCount = 40;
constexpr int kCorporateParentCount = 23;
constexpr int kSoleProprietorRowCount = 15;
constexpr int kSoleProprietorParentCount = 6;

using CorporateTemplateTable = std::array<StatementTemplateRow, kCorporateRowCount>;
using SoleProprietorTemplateTable = std::array<StatementTemplateRow, kSoleProprietorRowCount>;

// The company's balance sheet (rows 1..17) and profit-and-loss statement (rows 18..39).
const CorporateTemplateTable& CorporateTemplate();

// The sole proprietor's profit-and-loss statement; positions count from the first revenue
// or expense entry of the account dictionary.
const SoleProprietorTemplateTable& SoleProprietorTemplate();

}  // namespace ledgora
