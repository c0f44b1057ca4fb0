// The four statements of the output menu in the real window: each opens its preview, and the
// PDF printed from the preview holds its title and its total row.
#include <QPrinter>
#include <cstdlib>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "gui/app_fixture.h"
#include "gui/print_preview.h"
#include "shell/command_ids.h"
#include "support/bytes.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

using testing::PreviewAndPrintToPdf;

struct StatementCase {
    const char* name;
    int command;
    const char* sample;
    int screenMode;
    const char* heading;  // title and the start of the period, blanks removed
    const char* total;    // caption and amount of the total row
    const char* amount;
};

void PrintTo(const StatementCase& c, std::ostream* out) {
    *out << c.name;
}

// The books are shown at March 2026, in the fiscal year January to December 2026.
const StatementCase kStatements[] = {
    {"SoleProfitLoss", command::kPrintSoleProfitLoss, "sole-proprietor.ldg", kScreenKinyu,
     "損益計算書(自令和8年1月1日", "青色申告特別控除前の所得金額", "1,307,840"},
    {"SoleAssetLiability", command::kPrintSoleBalance, "sole-proprietor.ldg", kScreenDicEdit,
     "資産負債調(令和8年12月31日現在)", "合計", "3,407,840"},
    {"CorporateProfitLoss", command::kPrintCorporateProfitLoss, "corporate.ldg", kScreenKinyu,
     "損益計算書(自令和8年1月1日", "当期未処分利益", "6,633,000"},
    {"CorporateBalanceSheet", command::kPrintCorporateBalance, "corporate.ldg", kScreenDicEdit,
     "貸借対照表(令和8年12月31日現在)", "合計", "16,633,000"},
};

class StatementPrintTest : public testing::AppFixture,
                           public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StatementPrintTest, PreviewFromTheMenuPrintsTitleAndTotal) {
    const StatementCase& c = GetParam();
    ASSERT_TRUE(Start({QString::fromStdString(SampleCopy(c.sample))}));
    Flush();
    Frame().ActiveView()->Core().SwitchScreenMode(c.screenMode);
    Flush();
    std::string pdf = dir.File("statement.pdf");
    int pages = PreviewAndPrintToPdf(App().Printer(), pdf, QString("StatementPreview") + c.name,
                                     [&] { Trigger(c.command); });
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(prompter.Texts().empty());
    std::string printed = testing::PdfText(pdf, dir);
    EXPECT_NE(printed.find(c.heading), std::string::npos) << printed;
    EXPECT_NE(printed.find(c.total), std::string::npos);
    EXPECT_NE(printed.find(c.amount), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementPrintTest, ::testing::ValuesIn(kStatements),
                         [](const ::testing::TestParamInfo<StatementCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ledgora
