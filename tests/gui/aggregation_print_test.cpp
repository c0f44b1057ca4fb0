// Printing from an aggregation window of the real program: the book-screen reports are
// disabled there, the preview shows every page of the table and the print holds its texts.
#include <QPrinter>
#include <QTest>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_state.h"
#include "app/main_frame.h"
#include "app/print_font.h"
#include "app/view_widget.h"
#include "entry/kinyu_cells.h"
#include "gui/app_fixture.h"
#include "gui/book_window.h"
#include "gui/print_preview.h"
#include "output/page_setup.h"
#include "shell/command_ids.h"
#include "text/cp932.h"
#include "text/group_digits.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

using namespace command;

// Drives the main window with real mouse clicks and menu commands, then compares the print with
// the table the active window holds. A click may open another window, and because the accessors
// ask the frame for the active view at each call, later checks read the new window's table. One
// test checks which commands are enabled there. The other prints a short statement and then a
// ledger of several pages to PDF, and looks for the table's texts in the text read back from each
// file.
class AggregationPrintTest : public AppFixture {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests can count on an open
        // book.
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        Flush();
    }

    // Needs an open window, since the active view is dereferenced without a check.
    LedgoraViewWidget& Active() { return *Frame().ActiveView(); }
    const SyukeiTable& Table() { return SyukeiStateOf(Active().Core()).table; }

    void Click(const Rect& rect) {
        QTest::mouseClick(&Active(), Qt::LeftButton, Qt::NoModifier, Center(rect));
        Flush();
        // The view is looked up again after the click, so a window that the click opened is the
        // one repainted.
        Active().repaint();
        Flush();
    }
    void ClickCell(int cell) { Click(Active().Core().Frame().CellRect(cell)); }
    int RowNamed(const std::string& name) {
        for (std::size_t row = 0; row < Table().rows.size(); ++row) {
            if (ToUtf8(Table().rows[row].cells[0].text) == name) {
                return static_cast<int>(row);
            }
        }
        // ADD_FAILURE is used because ASSERT cannot leave a function that returns a value. The
        // caller goes on with row 0, but the test is already marked as failed.
        ADD_FAILURE() << "no row " << name;
        return 0;
    }

    // The pages of the window's table on the program's printer, without margins.
    int ExpectedPages() {
        QPrinter& printer = App().Printer();
        // Measuring against the printer gives font heights in printer pixels, the unit of
        // printer.height().
        QFontMetrics metrics(PrintFontFor(App().PrintFontSetting(), printer), &printer);
        // A line takes five thirds of the font height and seven lines of the page are not table
        // rows. With a page of 3000 and a font height of 30, a line is 50, the page has 60 lines
        // and 53 of them hold rows.
        int rows = printer.height() / (metrics.height() * 5 / 3) - 7;
        // At 53 rows a page, 100 rows give 100 / 53 + 1 = 2 pages. Exactly 53 rows also count as
        // 2.
        return static_cast<int>(Table().rows.size()) / rows + 1;
    }

    // Previews the window's print, saves the preview and prints it to the PDF file.
    int PreviewAndPrint(const std::string& pdf, const std::string& shot) {
        return PreviewAndPrintToPdf(App().Printer(), pdf,
                                    QString::fromStdString("AggregationPreview" + shot),
                                    [this] { Trigger(kFilePrintPreview); });
    }
};

TEST_F(AggregationPrintTest, BookScreenReportsAreDisabledInAnAggregationWindow) {
    ClickCell(kKinyuSyukei);  // 集計
    ASSERT_EQ(Active().Core().ScreenModeNow(), kScreenSyukei);
    // The states are refreshed for the window that is now active before they are read.
    Frame().UpdateCommandStates();
    struct Case {
        int command;
        bool enabled;
    } cases[] = {
        {kPrintYearBook, false},         {kPrintTaxFreeSales, false},
        {kPrintTaxFreePurchases, false}, {kPrintSoleProfitLoss, false},
        {kPrintSoleBalance, false},      {kPrintCorporateProfitLoss, false},
        {kPrintCorporateBalance, false}, {kPrintKamokuDic, true},
        {kPrintTekiyoDic, true},         {kPrintSiwakeExplanation, true},
        {kPrintSiwakeList, true},        {kFilePrint, true},
        {kFilePrintPreview, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Frame().Action(c.command)->isEnabled(), c.enabled) << c.command;
    }
    Screenshot();
}

TEST_F(AggregationPrintTest, PreviewAndPdfOfTheTablesPrintWhatTheWindowShows) {
    // The answer is queued before the command that asks for it. The name given here is looked for
    // in the PDF below.
    dialogs.AnswerPageSetup(PageSetupValues{"風と床商店"_j, true, 0, 0, 0, 0});
    Trigger(kFilePageSetup);
    ClickCell(kKinyuSyukei);  // 集計: this year's profit and loss
    ASSERT_EQ(Active().Core().ScreenModeNow(), kScreenSyukei);
    Screenshot("detail");
    // The heading is expected as the title with the period in full-width brackets. The period must
    // contain "～", because replace throws when find returns npos.
    std::string title = ToUtf8(Table().layout.title + "（"_j + Table().layout.period + "）"_j);
    // The PDF reader gives the period's "～" back as a wave dash.
    title.replace(title.find("～"), std::string("～").size(), "〜");
    std::string pdf = dir.File("detail.pdf");
    EXPECT_EQ(PreviewAndPrint(pdf, "Detail"), 1);
    std::string printed = PdfText(pdf, dir);
    EXPECT_NE(printed.find(title), std::string::npos) << printed;
    EXPECT_NE(printed.find(ToUtf8(Table().rows[0].cells[0].text)), std::string::npos);
    // The table keeps its totals without digit grouping, so the text is grouped before it is
    // looked for.
    EXPECT_NE(printed.find(GroupDigits(ToUtf8(Table().layout.totals[1]))), std::string::npos);
    EXPECT_NE(printed.find("風と床商店"), std::string::npos);
    // The line breaks on both sides matter: "1/1" alone would also be found inside "11/12".
    EXPECT_NE(printed.find("\n1/1\n"), std::string::npos);

    // In a large print font the cash ledger of the year runs over several pages.
    App().SetPrintFont(FontSetting{-24, 400, 0, 0, 0, 128, "IPAPMincho"});
    ClickCell(kSyukeiTaisyaku);                                // 貸借
    Click(Active().Core().BookCellRect(RowNamed("現金"), 7));  // 元
    ASSERT_EQ(Active().Core().Query().type, kTypeMototyo);
    Screenshot("ledger");
    // Counted only now, since the result depends on both the print font and the ledger's row
    // count.
    int expected = ExpectedPages();
    // With a single page the checks below would say nothing about page breaks.
    ASSERT_GT(expected, 1);
    pdf = dir.File("ledger.pdf");
    EXPECT_EQ(PreviewAndPrint(pdf, "Ledger"), expected);
    printed = PdfText(pdf, dir);
    EXPECT_NE(printed.find(ToUtf8(Table().layout.title)), std::string::npos) << printed;
    EXPECT_NE(printed.find("前期繰越"), std::string::npos);
    // The last row's text and the footer of the last page show that the print runs to its end.
    const SyukeiTableRow& last = Table().rows.back();
    EXPECT_NE(printed.find(GroupDigits(ToUtf8(last.cells[8].text))), std::string::npos);
    std::string footer = "\n" + std::to_string(expected) + "/" + std::to_string(expected) + "\n";
    EXPECT_NE(printed.find(footer), std::string::npos);
    EXPECT_TRUE(prompter.Texts().empty());
}

}  // namespace
}  // namespace ledgora::testing
