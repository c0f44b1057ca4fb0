// Printing in the real window: the preview of a report, printing it to a PDF file, the page
// setup and the two font commands.
#include <QApplication>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/print_font.h"
#include "app/view_widget.h"
#include "entry/ledgora_view.h"
#include "gui/app_fixture.h"
#include "gui/print_preview.h"
#include "print/page_setup.h"
#include "print/report_builder.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace command;

using testing::PreviewPageCount;
using testing::PrintFromPreview;
using testing::WhenModal;

class PrintTest : public testing::AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        Flush();
    }

    CLedgoraView& View() { return Frame().ActiveView()->Core(); }
    CLedgoraDoc& Doc() { return Frame().ActiveView()->Doc(); }

    // The pages of the report as the engine lays them out on the program's printer.
    int ExpectedPages(ReportKind kind) {
        CMyPrintArray array;
        ReportScreen screen{View().ScreenModeNow(), View().State().year, View().State().month,
                            View().IsSuitotyoForm()};
        BuildReport(kind, View().GetBook(), screen, array, prompter);
        QPrinter& printer = App().Printer();
        QFontMetrics metrics(PrintFontFor(App().PrintFontSetting(), printer), &printer);
        int lineHeight = metrics.height() * 5 / 3;
        int rows = printer.height() / lineHeight - 7;
        return array.GetUpperBound() / rows + 1;
    }
};

TEST_F(PrintTest, PreviewOfTheYearBookShowsEveryPage) {
    View().State().year = 2026;
    int expected = ExpectedPages(ReportKind::YearBook);
    ASSERT_GT(expected, 1);
    int shown = 0;
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        shown = PreviewPageCount(dialog);
        dialog.grab().save(QString(LEDGORA_ARTIFACT_DIR) + "/PrintPreviewYearBook.png");
    });
    Trigger(kPrintYearBook);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(PrintTest, PrintingFromThePreviewWritesThePdfFile) {
    dialogs.AnswerPageSetup(PageSetupValues{"風と床商店"_j, false, 10, 10, 10, 10});
    Trigger(kFilePageSetup);
    std::string pdf = dir.File("dictionary.pdf");
    QPrinter& printer = App().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        PreviewPageCount(dialog);
        PrintFromPreview(dialog);
    });
    Trigger(kPrintKamokuDic);
    std::string text = dir.File("dictionary.txt");
    ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + text + "'").c_str()), 0);
    // The text read back loses the blanks between characters.
    std::string printed = testing::ReadFileBytes(text);
    std::erase(printed, ' ');
    EXPECT_NE(printed.find("科目辞書"), std::string::npos) << printed;
    EXPECT_NE(printed.find("風と床商店"), std::string::npos);
    EXPECT_NE(printed.find("\n1/1\n"), std::string::npos);
}

TEST_F(PrintTest, PageSetupStoresItsValuesAndMarksTheDocumentOnlyOnAChange) {
    PageSetupValues stored = ReadPageSetup(View().GetBook().GetDic());
    PageSetupValues changed{"有限会社風"_j, true, 5, 10, 15, 30};
    struct Case {
        const char* name;
        std::optional<PageSetupValues> answer;
        bool modified;
        PageSetupValues after;
    } cases[] = {
        {"cancelled", std::nullopt, false, stored},
        {"unchanged", stored, false, stored},
        {"changed", changed, true, changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().SetModifiedFlag(false);
        dialogs.AnswerPageSetup(c.answer);
        Trigger(kFilePageSetup);
        EXPECT_EQ(dialogs.pageSetupOpened.back(), stored);
        EXPECT_EQ(Doc().IsModified(), c.modified);
        EXPECT_EQ(ReadPageSetup(View().GetBook().GetDic()), c.after);
        const Dic& dic = View().GetBook().GetDic();
        EXPECT_EQ(ToUtf8(dic.GetStringSetting(15)), ToUtf8(c.after.company));
        EXPECT_EQ(dic.GetSetting(23), static_cast<std::uint32_t>(c.after.bottom));
    }
}

TEST_F(PrintTest, MarginsThatLeaveNoBodyRowAreRefused) {
    App().SetPrintFont(FontSetting{-400, 400, 0, 0, 0, 128, "IPAPMincho"});
    Trigger(kPrintTekiyoDic);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                    "印刷フォントと余白の大きさでは、ページに一行も印刷できません。"
                                    "印刷フォントを小さくするか、余白を狭くしてください。"});
}

TEST_F(PrintTest, FontCommandsStoreTheChosenFonts) {
    QFont chosen("IPAPMincho");
    chosen.setPixelSize(20);
    auto choose = [&chosen](QFontDialog& dialog) {
        dialog.setCurrentFont(chosen);
        dialog.accept();
    };
    WhenModal<QFontDialog>(choose);
    Trigger(kFilePrintFont);
    EXPECT_EQ(App().PrintFontSetting().height, -20);
    EXPECT_EQ(ToUtf8(App().PrintFontSetting().faceName), "IPAPMincho");

    int lineHeight = View().Metrics().lineHeight;
    WhenModal<QFontDialog>(choose);
    Trigger(kOptionScreenFont);
    EXPECT_EQ(App().ScreenFontSetting().height, -20);
    EXPECT_NE(View().Metrics().lineHeight, lineHeight);
    Screenshot();

    View().SwitchScreenMode(kScreenDicEdit);
    Trigger(kOptionScreenFont);
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"画面フォントの指定は最初の画面で行ってください。"});
}

}  // namespace
}  // namespace ledgora
