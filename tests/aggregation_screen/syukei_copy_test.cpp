// The edit menu of an aggregation window: which commands it offers and the copied table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syukei_fixture.h"

namespace ledgora::testing {
namespace {

// Checks the clipboard side of an aggregation window: what QueryCommand reports as enabled, and
// the exact text copy-all leaves on the clipboard. Copied amounts carry no digit grouping, and
// empty cells keep their separators.
TEST(SyukeiCopy, OnlyCopyAllAndTheTextFormsAreOffered) {
    SyukeiFixture f;
    f.Open();
    // Paste has to stay disabled even with text waiting, so an empty clipboard cannot be the
    // reason.
    f.clipboard.SetText("x");
    using C = ViewCommand;
    struct Case {
        ViewCommand command;
        bool enabled;
    } cases[] = {
        {C::EditCut, false},     {C::EditCopy, false},   {C::EditPaste, false},
        {C::EditCopyAll, true},  {C::EditTabForm, true}, {C::EditCsvForm, true},
        {C::ExportMonth, false}, {C::ExportYear, false}, {C::ExportAll, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.View().QueryCommand(c.command).enabled, c.enabled)
            << static_cast<int>(c.command);
    }
}

TEST(SyukeiCopy, CopyAllTakesTheTitleHeadingRowsAndTotalsInTheChosenForm) {
    SyukeiFixture f;
    f.Open();
    f.View().OnCommand(ViewCommand::EditCopyAll);
    EXPECT_EQ(ToUtf8(f.clipboard.Text().value()),
              "2025年4月1日～2026年1月31日：損益計算書\r\n"
              "科目\t費用\t収益\r\n"
              "売上\t\t30000\r\n"
              "収益合計\t\t30000\r\n"
              "食費\t2000\t\r\n"
              "光熱費\t4000\t\r\n"
              "費用合計\t6000\t\r\n"
              "当期利益\t24000\t\r\n"
              "計\t30000\t30000\r\n");
    // The chosen form applies to the copy that follows. CSV quotes texts but leaves amounts and
    // empty cells bare.
    f.View().OnCommand(ViewCommand::EditCsvForm);
    f.View().OnCommand(ViewCommand::EditCopyAll);
    std::string text = ToUtf8(f.clipboard.Text().value());
    // Compares the lines before the 食費 row. Were that name unquoted, find would give npos and the
    // whole text would fail to match.
    EXPECT_EQ(text.substr(0, text.find("\"食費\"")),
              "\"2025年4月1日～2026年1月31日：損益計算書\"\r\n"
              "\"科目\",\"費用\",\"収益\"\r\n"
              "\"売上\",,30000\r\n"
              "\"収益合計\",,30000\r\n");
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace ledgora::testing
