// An aggregation window as a user drives it: what it opens with, its buttons and rows.
#include <gtest/gtest.h>

#include "syukei_fixture.h"

namespace ledgora::testing {
namespace {

TEST(SyukeiWindow, OpensWithTheYearsProfitAndLoss) {
    SyukeiFixture f;
    f.Open();
    EXPECT_EQ(f.Caption(0), "2025年4月～2026年1月");
    EXPECT_EQ(f.Caption(10), "損益計算書");
    for (int row = 0; row < static_cast<int>(f.Table().rows.size()); ++row) {
        std::printf("%s|%s|%s\n", f.Text(row, 0).c_str(), f.Text(row, 1).c_str(), f.Text(row, 2).c_str());
    }
    EXPECT_EQ(f.Caption(68), "1 / 6");
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace ledgora::testing
