// The aggregation screen's weight table; rows 3..5 follow the columns of the table shown.
#include "aggregation_screen/syukei_layout_table.h"

namespace ledgora {
namespace {

// Keeps the screen's layout weights as constant rows and returns a copy fitted to the shown table.
// Rows 3 to 5 get the caller's column weights, so apart from their first entry the numbers written
// for them here are always replaced.
constexpr std::array<LayoutRow, kFrameRows> kSyukeiRows{{
    {-1, 6, 2, 2, 2, 2, 2, 2, 0, 0, 0},
    {-1, 6, 2, 2, 2, 2, 2, 2, 0, 0, 0},
    {-1, 6, 2, 2, 2, 2, 2, 2, 0, 0, 0},
    {-1, -7, 1, 1, 1, 1, 1, 1, 1, 1, -2},
    {1, -7, 1, 1, 1, 1, 1, 1, 1, 1, -2},
    {-1, -7, 1, 1, 1, 1, 1, 1, 1, 1, -2},
    {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr int kFirstTableRow = 3;
constexpr int kLastTableRow = 5;

}  // namespace

LayoutTable SyukeiLayoutTable(const std::array<int, 10>& columnWeights) {
    LayoutTable table(kSyukeiRows);
    for (int row = kFirstTableRow; row <= kLastTableRow; ++row) {
        LayoutRow weights = table.Row(row);
        for (int column = 0; column < kFrameColumns; ++column) {
            // Entry 0 of a row precedes the column weights and is kept, hence the shift by one:
            // columnWeights[0] goes to entry 1.
            weights[column + 1] = static_cast<std::int16_t>(columnWeights[column]);
        }
        table.SetRow(row, weights);
    }
    return table;
}

}  // namespace ledgora
