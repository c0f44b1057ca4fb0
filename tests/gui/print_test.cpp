// Printing in the real window: the preview of a report, printing it to a PDF file, the page
// setup and the two font commands.
#include <QApplication>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/print_font.h"
#include "app/print_pages.h"
#include "app/view_widget.h"
#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "entry/view_cells.h"
#include "gui/app_fixture.h"
#include "gui/print_preview.h"
#include "gui/qt_warnings.h"
#include "output/page_setup.h"
#include "output/report_builder.h"
#include "print/array_print.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

using namespace command;

using testing::PreviewPageCount;
using testing::PrintFromPreview;
using testing::WhenModal;

// Opens a copy of the sole proprietor's book in the real window before the test's own steps. The
// tests share one order of work: arm WhenModal or queue a page setup answer, trigger the command,
// then look at what the dialog, the PDF file or the prompter holds.
class PrintTest : public testing::AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        Flush();
    }

    CLedgoraView& View() { return Frame().ActiveView()->Core(); }

    // Hides the free function of the same name inside the class, so the call needs its namespace.
    // The text comes back without blanks, and a string searched for in it must have none either.
    std::string PdfText(const std::string& pdf) { return testing::PdfText(pdf, dir); }
    CLedgoraDoc& Doc() { return Frame().ActiveView()->Doc(); }

    // The pages of the report as the engine lays them out on the program's printer.
    int ExpectedPages(ReportKind kind) {
        // Works the count out apart from the preview. With 61 rows to a page, an upper bound of 60
        // gives 60 / 61 + 1 = 1 page and one of 61 gives 2. The page has to be at least eight
        // lines high, or rows is not positive and the division has no meaning.
        CMyPrintArray array;
        ReportScreen screen{View().ScreenModeNow(), View().State().year, View().State().month,
                            View().IsSuitotyoForm()};
        BuildReport(kind, View().GetBook(), screen, array, prompter);
        QPrinter& printer = App().Printer();
        // The metrics are taken for the printer as paint device, so that the line height is in the
        // same dots as printer.height() below.
        QFontMetrics metrics(PrintFontFor(App().PrintFontSetting(), printer), &printer);
        int lineHeight = metrics.height() * 5 / 3;
        int rows = printer.height() / lineHeight - 7;
        return array.GetUpperBound() / rows + 1;
    }
};

TEST_F(PrintTest, PreviewOfTheYearBookShowsEveryPage) {
    // Set before ExpectedPages, which reads the year from the view's state.
    View().State().year = 2026;
    int expected = ExpectedPages(ReportKind::YearBook);
    ASSERT_GT(expected, 1);
    int shown = 0;
    QSize size;
    // Armed before the trigger, because the preview runs its own event loop and the steps run
    // inside it. By the time Trigger returns, shown and size are filled in.
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        shown = PreviewPageCount(dialog);
        size = dialog.size();
        dialog.grab().save(QString(LEDGORA_ARTIFACT_DIR) + "/PrintPreviewYearBook.png");
    });
    Trigger(kPrintYearBook);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(size, Frame().size());  // a page is read at the main window's size
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(PrintTest, PrintingFromThePreviewWritesThePdfFile) {
    // The company name given here is what the printed page is searched for below.
    dialogs.AnswerPageSetup(PageSetupValues{"風と床商店"_j, false, 10, 10, 10, 10});
    Trigger(kFilePageSetup);
    std::string pdf = dir.File("dictionary.pdf");
    QPrinter& printer = App().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        // Called for its waiting, not its count: the pages are laid out before the print button is
        // pressed.
        PreviewPageCount(dialog);
        PrintFromPreview(dialog);
    });
    Trigger(kPrintKamokuDic);
    std::string printed = PdfText(pdf);
    // The report's title is spaced out, "科 目 辞 書", but PdfText takes the blanks away, so the
    // search is for the closed form.
    EXPECT_NE(printed.find("科目辞書"), std::string::npos) << printed;
    EXPECT_NE(printed.find("風と床商店"), std::string::npos);
    // Page one of one, on a line of its own. Without the line breaks "1/1" would also be found in
    // "1/10" or "11/1".
    EXPECT_NE(printed.find("\n1/1\n"), std::string::npos);
}

// Printed from the preview or through the print dialog, a PDF file names the print, the
// program and the book's file.
TEST_F(PrintTest, APdfPrintedFromTheWindowCarriesItsTitleCreatorAndSubject) {
    // Only arms the steps, so it has to be called before the command that opens the preview.
    auto fromThePreview = [] {
        WhenModal<QPrintPreviewDialog>([](QPrintPreviewDialog& dialog) {
            PreviewPageCount(dialog);
            PrintFromPreview(dialog);
        });
    };
    struct Case {
        const char* name;
        int command;
        std::function<void()> answer;
        const char* title;
    };
    const Case cases[] = {
        {"dictionary from the preview", kPrintKamokuDic, fromThePreview, "科 目 辞 書"},
        {"screen from the preview", kFilePrintPreview, fromThePreview, "出納帳（令和8年3月度）"},
        {"screen through the print dialog", kFilePrint,
         [] { WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); }); },
         "出納帳（令和8年3月度）"},
    };
    QPrinter& printer = App().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (const Case& c : cases) {
        std::string pdf = dir.File(std::string(c.name) + ".pdf");
        // The format holds for the whole loop but the file changes with the case, so one case's
        // properties cannot pass for another's.
        printer.setOutputFileName(QString::fromStdString(pdf));
        c.answer();
        Trigger(c.command);
        std::string properties = testing::PdfProperties(pdf, dir);
        // pdfinfo starts its values in column 18: "Title:" is followed by eleven blanks,
        // "Creator:" and "Subject:" by nine. The line break at the end makes the whole value
        // count, so a longer title fails, and the subject has to be the bare file name without its
        // directory.
        EXPECT_NE(properties.find(std::string("Title:           ") + c.title + "\n"),
                  std::string::npos)
            << c.name << properties;
        EXPECT_NE(properties.find("Creator:         Ledgora " LEDGORA_VERSION "\n"),
                  std::string::npos)
            << c.name;
        EXPECT_NE(properties.find("Subject:         sole-proprietor.ldg\n"), std::string::npos)
            << c.name;
    }
}

TEST_F(PrintTest, PrintOfTheEntryScreenGoesThroughThePrintDialog) {
    dialogs.AnswerPageSetup(PageSetupValues{"風と床商店"_j, false, 0, 0, 0, 0});
    Trigger(kFilePageSetup);
    std::string pdf = dir.File("month.pdf");
    QPrinter& printer = App().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) {
        dialog.grab().save(QString(LEDGORA_ARTIFACT_DIR) + "/PrintDialog.png");
        dialog.accept();
    });
    Trigger(kFilePrint);
    EXPECT_TRUE(prompter.Texts().empty());
    std::string printed = PdfText(pdf);
    // The expected title is put together from the captions of the screen's own cells, so it
    // follows the form and month shown.
    std::string title = testing::CaptionOf(View(), kCellBookForm) + "（" +
                        testing::CaptionOf(View(), kCellBookMonth) + "）";
    EXPECT_NE(printed.find(title), std::string::npos) << printed;
    EXPECT_NE(printed.find("風と床商店"), std::string::npos);
    EXPECT_NE(printed.find("\n1/1\n"), std::string::npos);

    // A file that cannot be written: the job does not start.
    testing::ExpectedQtWarning painterRefused("QPainter::begin(): Returned false");
    printer.setOutputFileName(QString::fromStdString(dir.File("missing/month.pdf")));
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    Trigger(kFilePrint);
    // The whole list is compared: it was empty after the first print, so the refused job has to
    // give this one message and no other.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"印刷ｼﾞｮﾌﾞを開始できませんでした。"});
}

// After the preview (closed, or printed from to a PDF file) and the print dialog, keys typed
// in the program's window reach the book window again without a click.
TEST_F(PrintTest, ThePreviewAndThePrintDialogGiveTheKeyboardBackToTheBookWindow) {
    QPrinter& printer = App().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.File("keys.pdf")));
    struct Case {
        const char* name;
        int command;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"preview closed", kFilePrintPreview,
         [] {
             // Waiting is enough here: WhenModal rejects a dialog still visible after its steps.
             // The empty steps of the cancelled print dialog rely on the same.
             WhenModal<QPrintPreviewDialog>([](QPrintPreviewDialog& d) { PreviewPageCount(d); });
         }},
        {"printed from the preview", kFilePrintPreview,
         [] {
             WhenModal<QPrintPreviewDialog>([](QPrintPreviewDialog& d) {
                 PreviewPageCount(d);
                 PrintFromPreview(d);
             });
         }},
        {"print dialog cancelled", kFilePrint,
         [] { WhenModal<QPrintDialog>([](QPrintDialog&) {}); }},
        {"print dialog accepted", kFilePrint,
         [] { WhenModal<QPrintDialog>([](QPrintDialog& d) { d.accept(); }); }},
    };
    LedgoraViewWidget* view = Frame().ActiveView();
    view->setFocus();
    Flush();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(QApplication::focusWidget(), view);
        c.answer();
        Trigger(c.command);
        Flush();
        EXPECT_EQ(QApplication::activeWindow(), &Frame());
        EXPECT_EQ(QApplication::focusWidget(), view);
        int row = View().State().cursorRow;
        // The key goes to the window, not to the view, so that Qt hands it to whichever widget has
        // the focus; sent to the view directly it would arrive even with the focus lost. The
        // cursor needs a row above it, and Key_Down then puts it back for the next case.
        QTest::keyClick(Frame().windowHandle(), Qt::Key_Up);
        Flush();
        EXPECT_EQ(View().State().cursorRow, row - 1);
        QTest::keyClick(Frame().windowHandle(), Qt::Key_Down);
        Flush();
    }
    EXPECT_TRUE(prompter.Texts().empty());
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
        // Cleared in each round, so that the flag read afterwards comes from this command alone.
        Doc().SetModifiedFlag(false);
        dialogs.AnswerPageSetup(c.answer);
        Trigger(kFilePageSetup);
        EXPECT_EQ(dialogs.pageSetupOpened.back(), stored);
        EXPECT_EQ(Doc().IsModified(), c.modified);
        EXPECT_EQ(ReadPageSetup(View().GetBook().GetDic()), c.after);
        const Dic& dic = View().GetBook().GetDic();
        EXPECT_EQ(ToUtf8(BookSettings(dic).Text(TextSetting::CompanyName)),
                  ToUtf8(c.after.company));
        // Reads the margin through BookSettings as well, so that the values are checked under the
        // settings other code asks for and not just through ReadPageSetup.
        EXPECT_EQ(BookSettings(dic).Get(Setting::MarginBottom),
                  static_cast<std::uint32_t>(c.after.bottom));
    }
}

TEST_F(PrintTest, MarginsThatLeaveNoBodyRowAreRefused) {
    // The font takes up the room here, not the margins. Seven line heights of a page are not body
    // rows, as ExpectedPages counts, so a high enough line leaves none. No dialog steps are armed,
    // because the command has to come back without opening a preview.
    App().SetPrintFont(FontSetting{-400, 400, 0, 0, 0, 128, "IPAPMincho"});
    Trigger(kPrintTekiyoDic);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                    "印刷フォントと余白の大きさでは、ページに一行も印刷できません。"
                                    "印刷フォントを小さくするか、余白を狭くしてください。"});
}

TEST_F(PrintTest, FontCommandsStoreTheChosenFonts) {
    QFont chosen("IPAPMincho");
    // A size in pixels is stored as a negative height: 20 becomes -20.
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

    // On this screen the command has to refuse with a message, so no font dialog is awaited. The
    // full list also shows that the two font choices before it gave no message.
    View().SwitchScreenMode(kScreenDicEdit);
    Trigger(kOptionScreenFont);
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"画面フォントの指定は最初の画面で行ってください。"});
}

// Has no SetUp of its own that opens a book, unlike PrintTest, so the command can be tried with no
// document.
class PrinterSetupTest : public testing::AppFixture {};

TEST_F(PrinterSetupTest, PrinterSetupOpensWithoutADocument) {
    ASSERT_TRUE(Start());
    bool shown = false;
    // The flag stays false both when no dialog shows and when the dialog works on a printer other
    // than the program's.
    WhenModal<QPageSetupDialog>(
        [&](QPageSetupDialog& dialog) { shown = dialog.printer() == &App().Printer(); });
    Trigger(kFilePrintSetup);
    EXPECT_TRUE(shown);
}

// The page loop keeps to the chosen range and stops between pages when asked to.
TEST(PrintPagesTest, RangeAndCancelBetweenPages) {
    CMyPrintArray array;
    array.SetWidths(0, {1, 0, 0, 0, 0, 0, 0});
    for (int row = 0; row < 300; ++row) {
        array.Add("1", {std::to_string(row)});
    }
    // 300 rows in a 30-pixel font on A4 at 300 pixels per inch make six pages.
    ArrayPrint document(array, "");
    testing::TempDir dir;
    struct Case {
        PageRange range;
        int cancelAt;  // 0: never
        std::vector<int> asked;
        PrintOutcome outcome;
    };
    // A range of {0, 0} stands for all pages, here stopped when page 2 is asked about, and {4, 99}
    // is cut to the six pages there are. The page that cancels is itself among those asked.
    const Case cases[] = {
        {{2, 3}, 0, {2, 3}, PrintOutcome::Printed},
        {{0, 0}, 2, {1, 2}, PrintOutcome::Cancelled},
        {{4, 99}, 0, {4, 5, 6}, PrintOutcome::Printed},
    };
    for (const Case& c : cases) {
        QPdfWriter writer(QString::fromStdString(dir.File("pages.pdf")));
        // Set before the painter begins, since the page count rests on a 30-pixel font at this
        // resolution.
        writer.setResolution(300);
        QPainter painter(&writer);
        QFont font("IPAPMincho");
        font.setPixelSize(30);
        std::vector<int> asked;
        int lastPage = 0;
        PrintOutcome outcome =
            PrintPages(painter, writer, document, {}, font, c.range, [&](int page, int last) {
                asked.push_back(page);
                lastPage = last;
                return page != c.cancelAt;
            });
        EXPECT_EQ(asked, c.asked);
        // The callback is told the last page of the range, not of the document: 3 for {2, 3}, and
        // 6 for the others, even for the run cancelled at page 2.
        EXPECT_EQ(lastPage, c.range.to == 3 ? 3 : 6);
        EXPECT_EQ(outcome, c.outcome);
    }
}

}  // namespace
}  // namespace ledgora
