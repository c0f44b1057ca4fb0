// The weight table that divides a window into the 10 × 10 cells of its frame.
#pragma once

#include <array>
#include <cstdint>

namespace ledgora {

constexpr int kFrameRows = 10;
constexpr int kFrameColumns = 10;
constexpr int kFrameCells = kFrameRows * kFrameColumns;

// Entry [0] is the row's height weight, [1..10] the widths of its ten cells. A positive
// weight takes a share of the free space, −k exactly k units, 0 nothing.
using LayoutRow = std::array<std::int16_t, kFrameColumns + 1>;
using LayoutWeights = std::array<std::int16_t, kFrameColumns>;

class LayoutTable {
public:
    LayoutTable() = default;
    explicit LayoutTable(const std::array<LayoutRow, kFrameRows>& rows) : rows_(rows) {}

    // The base table with the book rows of the entry screen in the given form.
    static LayoutTable Entry(bool suitotyoForm);
    // The entry table with the button rows of the dictionary edit mode.
    static LayoutTable DicEdit(bool suitotyoForm);

    const LayoutRow& Row(int row) const { return rows_[row]; }
    void SetRow(int row, const LayoutRow& weights) { rows_[row] = weights; }
    // Replaces rows 3 (headings) and 4 (book lines) with the widths of the book form.
    void ApplyEntryRows(bool suitotyoForm);

    LayoutWeights Heights() const;
    LayoutWeights Widths(int row) const;

private:
    std::array<LayoutRow, kFrameRows> rows_{};
};

// The ten end edges of slots laid out from start over extent. Units are the size of one
// weight unit; shares of the free space are rounded down to multiples of granularity.
std::array<int, kFrameColumns> DistributeWeights(int start, int extent,
                                                 const LayoutWeights& weights, int unit,
                                                 int granularity);

}  // namespace ledgora
