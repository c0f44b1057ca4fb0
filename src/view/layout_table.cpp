// The entry screen's weight tables and the distribution of an extent over weights.
#include "view/layout_table.h"

#include <algorithm>

namespace ledgora {
namespace {

// Holds the weight rows of the frame and turns weights into edge positions. Entry copies the base
// rows and puts the form's widths into the two book rows; DicEdit starts from that result and
// swaps two more rows. Heights and Widths cut out the ten weights of one axis, the shape
// DistributeWeights takes.
constexpr LayoutRow kJournalBookRow{0, 2, 4, 4, 3, 4, 4, 0, 0, 0, -2};
constexpr LayoutRow kSuitotyoBookRow{0, 2, 4, 4, 3, 3, 4, 0, 0, 0, -2};

// The base table; rows 3 and 4 are replaced by the book form's widths.
constexpr std::array<LayoutRow, kFrameRows> kBaseRows{{
    {-1, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    {-1, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-1, 5, 12, 12, 12, 12, 12, 9, 0, 0, -2},
    {2, 5, 12, 12, 12, 12, 12, 9, 0, 0, -2},
    {-1, 13, 10, 12, 12, 10, 17, 0, 0, 0, -2},
    {-1, 2, 2, 2, 2, 1, 1, 2, 2, 4, 0},
    {-1, 4, 2, 2, 2, 2, 1, 1, 2, 2, 0},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, -2},
    {-1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr LayoutRow kDicEditRow6{-1, 4, 4, 4, 4, 4, 4, 4, 8, 0, 0};
constexpr LayoutRow kDicEditRow7{-1, 8, 4, 4, 4, 4, 4, 4, 4, 0, 0};

// A book row keeps its own height weight and takes the form's widths.
LayoutRow WithWidths(const LayoutRow& row, const LayoutRow& widths) {
    // The form rows carry 0 as height, so the row's own entry is put back: row 3 keeps −1 and row
    // 4 keeps 2.
    LayoutRow result = widths;
    result[0] = row[0];
    return result;
}

}  // namespace

LayoutTable LayoutTable::Entry(bool suitotyoForm) {
    LayoutTable table(kBaseRows);
    table.ApplyEntryRows(suitotyoForm);
    return table;
}

LayoutTable LayoutTable::DicEdit(bool suitotyoForm) {
    LayoutTable table = Entry(suitotyoForm);
    table.SetRow(6, kDicEditRow6);
    table.SetRow(7, kDicEditRow7);
    return table;
}

void LayoutTable::ApplyEntryRows(bool suitotyoForm) {
    const LayoutRow& widths = suitotyoForm ? kSuitotyoBookRow : kJournalBookRow;
    rows_[3] = WithWidths(rows_[3], widths);
    rows_[4] = WithWidths(rows_[4], widths);
}

LayoutWeights LayoutTable::Heights() const {
    LayoutWeights heights{};
    for (int row = 0; row < kFrameRows; ++row) {
        heights[row] = rows_[row][0];
    }
    return heights;
}

LayoutWeights LayoutTable::Widths(int row) const {
    LayoutWeights widths{};
    std::copy(rows_[row].begin() + 1, rows_[row].end(), widths.begin());
    return widths;
}

std::array<int, kFrameColumns> DistributeWeights(int start, int extent,
                                                 const LayoutWeights& weights, int unit,
                                                 int granularity) {
    int fixedUnits = 0;
    int shareSum = 0;
    for (int weight : weights) {
        if (weight < 0) {
            fixedUnits -= weight;
        } else {
            shareSum += weight;
        }
    }
    // When the fixed units alone exceed the extent, the shares shrink to zero, while the fixed
    // slots keep their size and may run past the end.
    int free = std::max(0, extent - unit * fixedUnits);
    std::array<int, kFrameColumns> edges{};
    int at = start;
    for (int i = 0; i < kFrameColumns; ++i) {
        int weight = weights[i];
        if (weight > 0) {
            // Each share is taken from what is still left. With 10 free and weights 1 and 2, the
            // first slot gets 3 + 1 = 4 and the second the remaining 6.
            int quotient = free / shareSum;
            int remainder = free % shareSum;
            int raw =
                weight < remainder ? weight + quotient * weight : remainder + quotient * weight;
            // With granularity 8 a raw 30 becomes 24; the 6 cut off stay in the free space for
            // later slots.
            int share = granularity > 1 ? raw - raw % granularity : raw;
            edges[i] = at + share;
            shareSum -= weight;
            free -= share;
        } else {
            // Weight 0 repeats the previous edge, giving an empty slot; −2 with a unit of 8 moves
            // on by 16.
            edges[i] = at + unit * -weight;
        }
        at = edges[i];
    }
    return edges;
}

}  // namespace ledgora
