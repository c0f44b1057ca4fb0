// Weight distribution, line heights and the frame of the entry screen.
#include <gtest/gtest.h>

#include <array>

#include "view/layout_table.h"
#include "view/screen_frame.h"
#include "view/screen_metrics.h"

namespace ledgora {
namespace {

// Slots beyond the given values stay 0 and so take no space. The list must not be longer than
// LayoutWeights.
LayoutWeights Weights(std::initializer_list<int> values) {
    LayoutWeights weights{};
    int i = 0;
    for (int value : values) {
        weights[i++] = static_cast<std::int16_t>(value);
    }
    return weights;
}

TEST(DistributeWeights, SharesFixedAndEmptySlots) {
    struct Case {
        const char* name;
        int start;
        int extent;
        // A negative weight takes that many units first, and positive ones share the rest. From 10
        // over 100 with unit 9, -2 takes 18 and ends at 28; the remaining 82 give 41 each, with
        // edges 69 and 110.
        LayoutWeights weights;
        int unit;
        int granularity;
        // End positions of the first three slots, not their widths. They can pass the extent when
        // fixed units alone exceed it: 18 against 10.
        std::array<int, 3> firstEdges;
    } cases[] = {
        {"2 and 1 over 103", 0, 103, Weights({2, 1}), 1, 1, {69, 103, 103}},
        {"1 and 2 over 103", 0, 103, Weights({1, 2}), 1, 1, {35, 103, 103}},
        {"fixed units come first", 10, 100, Weights({-2, 1, 1}), 9, 1, {28, 69, 110}},
        {"too small: shares are zero", 0, 10, Weights({1, -2, 1}), 9, 1, {0, 18, 18}},
        {"empty weight takes nothing", 0, 90, Weights({1, 0, 2}), 1, 1, {30, 30, 90}},
        {"shares in whole granules", 0, 100, Weights({1, -1, 1}), 18, 18, {36, 54, 90}},
    };
    for (const Case& c : cases) {
        auto edges = DistributeWeights(c.start, c.extent, c.weights, c.unit, c.granularity);
        EXPECT_EQ((std::array<int, 3>{edges[0], edges[1], edges[2]}), c.firstEdges) << c.name;
    }
}

TEST(LineHeight, FollowsFontAndClientHeight) {
    struct Case {
        int fontHeight;
        int clientHeight;
        // Starts at one and a half times the font height and shrinks when too few lines fit. The
        // tightest value here is the font height plus 5.
        int lineHeight;
    } cases[] = {
        {12, 600, 18},  // 600 / 18 = 33 lines
        {12, 400, 17},  // 22 < 26 → 17, and 23 ≥ 19
        {12, 300, 17},  // 17 < 19 → 12 + 5
        {20, 300, 25},  // 30, then 28, then 25
        {0, 300, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineHeightFor(c.fontHeight, c.clientHeight), c.lineHeight)
            << c.fontHeight << " in " << c.clientHeight;
    }
}

TEST(LineHeight, CharacterUnitIsAverageWidthPlusThree) {
    ScreenMetrics metrics = MetricsFor({12, 6}, 600);
    EXPECT_EQ(metrics.charUnit, 9);
    EXPECT_EQ(metrics.averageCharWidth, 6);
    EXPECT_EQ(metrics.lineHeight, 18);
}

TEST(ScreenFrameLayout, EntryTableInWholeLines) {
    ScreenFrame frame;
    frame.Layout({0, 0, 800, 600}, LayoutTable::Entry(false), 18, 9);
    // Seven rows of one line; the rest goes to the book (2) and the panel (1) in whole lines.
    EXPECT_EQ(frame.CellRect(0), (Rect{0, 0, 178, 18}));
    EXPECT_EQ(frame.CellRect(20).Height(), 0);
    EXPECT_EQ(frame.CellRect(40).top, 54);
    // 600 pixels hold 33 lines of 18. Without the seven fixed ones 26 remain: 17 for the book
    // (306) and 9 for the panel (162). The last 6 pixels, below 594, stay unused.
    EXPECT_EQ(frame.CellRect(40).Height(), 306);
    EXPECT_EQ(frame.CellRect(80).Height(), 162);
    EXPECT_EQ(frame.CellRect(90).bottom, 594);
    // The scroll bar cells are two character units wide at the right edge.
    EXPECT_EQ(frame.CellRect(49), (Rect{782, 54, 800, 360}));
    EXPECT_EQ(frame.CellRect(89).Width(), 18);
    EXPECT_EQ(frame.CellRect(46).Width(), 0);
}

TEST(ScreenFrameLayout, BookFormsDifferInTheAmountColumns) {
    ScreenFrame journal;
    ScreenFrame suitotyo;
    journal.Layout({0, 0, 800, 600}, LayoutTable::Entry(false), 18, 9);
    suitotyo.Layout({0, 0, 800, 600}, LayoutTable::Entry(true), 18, 9);
    // 2 4 4 3 4 4 against 2 4 4 3 3 4 over the 782 pixels left of the scroll bar.
    EXPECT_EQ(journal.CellRect(44).Width(), 148);
    EXPECT_EQ(suitotyo.CellRect(44).Width(), 117);
    // Whatever the rounding inside, the last column must end where the scroll bar begins.
    EXPECT_EQ(journal.CellRect(35).right, 782);
    EXPECT_EQ(suitotyo.CellRect(45).right, 782);
}

}  // namespace
}  // namespace ledgora
