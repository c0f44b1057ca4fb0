// The report table's operations; an index out of range is a broken contract of the caller.
#include "print/my_print_array.h"

#include <algorithm>

#include "platform/fatal.h"

namespace ledgora {
namespace {

// Keeps the report table by column: eight parallel vectors, slot 0 for the row kind and slots 1 to
// 7 for the cells, which grow together in Add so that one row index fits them all. Callers pass
// seven values counted from 0, hence the shift by one in the setters and in Add. A stored row is
// read through LoadRow and GetAtBuff, or directly with GetAtCell. RequireIndex treats both bounds
// as inclusive and calls Fatal with the method's name when an index lies outside.
void RequireIndex(int index, int low, int high, const char* tag) {
    if (index < low || index > high) {
        Fatal(tag);
    }
}

}  // namespace

void CMyPrintArray::Reset() {
    PrintTitle.clear();
    PrintTitleSuffix.clear();
    PrintNote.clear();
    normalType_.fill(0);
    totalType_.fill(0);
    width_.fill(1);
    title_.fill(std::string());
    buff_.fill(std::string());
    // All eight vectors are emptied together, which keeps their lengths equal.
    for (std::vector<std::string>& cells : column_) {
        cells.clear();
    }
}

// Widths {10, 5, 3, 7, 0, 0, 0} with total 0 give edges 10, 15, 18, 25, 25, 25, 25 and an overall
// width of 25; with total 40 the edges stay and the overall width is 40.
void CMyPrintArray::SetWidths(int total, const Ints& widths) {
    int sum = 0;
    for (int column = 1; column <= kColumns; ++column) {
        sum += widths[column - 1];
        width_[column] = sum;
    }
    width_[0] = sum > total ? sum : total;
    if (width_[0] == 0) {
        width_[0] = 1;
    }
}

void CMyPrintArray::SetNormalTypes(const Ints& kinds) {
    std::copy(kinds.begin(), kinds.end(), normalType_.begin() + 1);
}

void CMyPrintArray::SetTotalTypes(const Ints& kinds) {
    std::copy(kinds.begin(), kinds.end(), totalType_.begin() + 1);
}

void CMyPrintArray::SetTitles(const Texts& titles) {
    std::copy(titles.begin(), titles.end(), title_.begin() + 1);
}

void CMyPrintArray::Add(const std::string& kind, const Texts& cells) {
    column_[0].push_back(kind);
    for (int column = 1; column <= kColumns; ++column) {
        column_[column].push_back(cells[column - 1]);
    }
}

void CMyPrintArray::LoadRow(int row) {
    // In an empty table the upper bound is -1, so even row 0 is refused.
    RequireIndex(row, 0, GetUpperBound(), "CMyPrintArray::LoadRow");
    for (int index = 0; index <= kColumns; ++index) {
        // The buffer is a copy: it keeps this row until the next LoadRow or Reset, even when Add
        // appends more.
        buff_[index] = column_[index][row];
    }
}

int CMyPrintArray::GetAtNormalType(int column) const {
    RequireIndex(column, 1, kColumns, "CMyPrintArray::GetAtNormalType");
    return normalType_[column];
}

int CMyPrintArray::GetAtTotalType(int column) const {
    RequireIndex(column, 1, kColumns, "CMyPrintArray::GetAtTotalType");
    return totalType_[column];
}

int CMyPrintArray::GetAtWidth(int index) const {
    RequireIndex(index, 0, kColumns, "CMyPrintArray::GetAtWidth");
    return width_[index];
}

const std::string& CMyPrintArray::GetAtTitle(int column) const {
    RequireIndex(column, 1, kColumns, "CMyPrintArray::GetAtTitle");
    return title_[column];
}

const std::string& CMyPrintArray::GetAtBuff(int index) const {
    RequireIndex(index, 0, kColumns, "CMyPrintArray::GetAtBuff");
    return buff_[index];
}

const std::string& CMyPrintArray::GetAtCell(int row, int index) const {
    RequireIndex(row, 0, GetUpperBound(), "CMyPrintArray::GetAtCell");
    RequireIndex(index, 0, kColumns, "CMyPrintArray::GetAtCell");
    return column_[index][row];
}

}  // namespace ledgora
