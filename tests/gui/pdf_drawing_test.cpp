// The pages a PDF file and the preview get through the painter canvas against the same pages
// drawn the plain way: every text laid out by drawText, every frame a fill and an outline.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/painter_canvas.h"
#include "app/pdf_page_canvas.h"
#include "app/pdf_pages.h"
#include "app/print_font.h"
#include "app/print_pages.h"
#include "app/qt_text.h"
#include "output/page_setup.h"
#include "print/array_print.h"
#include "print/print_cell.h"
#include "print/print_job.h"
#include "reports/statement_command.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "store/syukei_params.h"
#include "support/bytes.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

constexpr int kPdfDpi = 600;
const PageMargins kMargins{10, 10, 10, 10};

// Three pages with every row kind and cell kind: dates split at "/", names, amounts that are
// grouped or too wide to be, texts too wide for their cell, trailing blanks, a tab.
CMyPrintArray TestTable() {
    CMyPrintArray table;
    table.SetWidths(0, {8, 12, 20, 10, 12, 12, 10});
    table.SetNormalTypes({kCellSplit, kCellCentered, kCellLeft, kCellAmount, kCellCentered,
                          kCellRight, kCellAmount});
    table.SetTotalTypes({kCellCentered, kCellCentered, kCellLeft, kCellAmount, kCellCentered,
                         kCellRight, kCellAmount});
    table.SetTitles({FromUtf8("日付"), FromUtf8("借方科目"), FromUtf8("摘要"), "+",
                     FromUtf8("貸方科目"), FromUtf8("備考"), FromUtf8("金額")});
    table.PrintTitle = FromUtf8("仕訳帳");
    table.PrintTitleSuffix = FromUtf8("2026年");
    table.PrintNote = FromUtf8("自 2026年1月1日 至 2026年12月31日");
    const char* const kinds[] = {"1", "1", "1", "2", "1", "3", "1", "4", "5", "6"};
    for (int row = 0; row < 110; ++row) {
        std::string day = std::to_string(row % 28 + 1);
        table.Add(kinds[row % 10],
                  {"1/" + day, FromUtf8(row % 3 == 0 ? "現金" : "普通預金"),
                   FromUtf8(row % 4 == 0 ? "鈴木物産　振込手数料　立替分　精算" : "ABC商店 ") + day,
                   std::to_string(1234 * (row + 1) * (row + 1)),
                   FromUtf8(row % 5 == 0 ? "とても長い貸方の科目の名前です" : "売上高"),
                   row % 7 == 0 ? "a\tb" : FromUtf8("右寄せ  "), std::to_string(row * 99999)});
    }
    return table;
}

// One page where drawing crosses texts: a fill, a hatched frame, a line, a rounded frame and a
// white frame over a text each, texts of two colours on top, and texts apart from all of them.
class CrossedTexts : public PrintDocument {
public:
    int LastPage(const PageFrame&) override { return 1; }
    std::string DocumentTitle() const override { return "crossed"; }
    void DrawPage(Canvas& canvas, const PageFrame& frame, int) override {
        const Rgb black{0, 0, 0};
        const Rgb red{255, 0, 0};
        const Rgb blue{0, 0, 192};
        const std::string under = FromUtf8("下になる文字 0123");
        const std::string over = FromUtf8("上に重ねる");
        const std::string apart = FromUtf8("離れた文字 456");
        int left = frame.printable.left;
        for (int row = 0; row < 15; ++row) {
            int y = frame.printable.top + row * 220;
            canvas.DrawText({left, y, left + 1400, y + 150}, under, TextAlign::Left, black);
            switch (row % 5) {
                case 0:
                    canvas.FillRect({left + 300, y, left + 600, y + 150}, black);
                    break;
                case 1:
                    canvas.DrawFramedRect({left + 200, y + 20, left + 700, y + 130}, black,
                                          {black, Hatch::Cross});
                    break;
                case 2:
                    canvas.DrawLine(left, y + 75, left + 1400, y + 75, red);
                    break;
                case 3:
                    canvas.DrawRoundRect({left + 100, y + 10, left + 500, y + 140}, 30, blue,
                                         {{255, 255, 255}, Hatch::Solid});
                    break;
                default:
                    canvas.DrawFramedRect({left + 250, y + 30, left + 650, y + 120}, black,
                                          {{255, 255, 255}, Hatch::Solid});
                    break;
            }
            canvas.DrawText({left + 400, y, left + 1600, y + 150}, over, TextAlign::Center,
                            row % 2 == 0 ? red : blue);
            canvas.DrawText({left + 2000, y, left + 3000, y + 150}, apart, TextAlign::Right, black);
        }
    }
};

// The same pages as the command line writes them, drawn as the preview draws them: every text
// laid out by drawText, every frame a fill and an outline.
void WritePlainPdf(PrintDocument& document, const PageMargins& margins, const std::string& path,
                   const FontSetting& font = {}) {
    QPdfWriter writer(PathToQString(path));
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(PrintFontFor(font, writer));
    PainterCanvas canvas(painter);
    PrintJob job(document, margins);
    ASSERT_TRUE(job.Begin(canvas, {0, 0, writer.width(), writer.height()}, kPdfDpi, kPdfDpi));
    for (int page = 1; page <= job.LastPage(); ++page) {
        if (page > 1) {
            writer.newPage();
        }
        job.DrawPage(canvas, page);
    }
}

// One page of the file as pdftoppm renders it in grey at the resolution; a crop when given.
QImage Rendered(const std::string& pdf, int page, int dpi, const testing::TempDir& dir,
                const std::string& crop = "") {
    std::string out = dir.File("page");
    std::string command = "pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " +
                          std::to_string(page) + " -l " + std::to_string(page) + " " + crop + " '" +
                          pdf + "' '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return QImage(QString::fromStdString(out + ".pgm"));
}

std::string TextOf(const std::string& pdf, const std::string& options,
                   const testing::TempDir& dir) {
    std::string out = dir.File("text.txt");
    std::string command = "pdftotext " + options + " '" + pdf + "' '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return testing::ReadFileBytes(out);
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

struct BothWays {
    testing::TempDir dir;
    std::string drawn = dir.File("drawn.pdf");
    std::string plain = dir.File("plain.pdf");
};

// The document written by the command line's writer and the plain way; pixel for pixel alike
// at 150 dots per inch on the pages and read back to the same text with and without the layout.
void ExpectSamePages(PrintDocument& document, int pages, BothWays& files,
                     const PageMargins& margins = kMargins) {
    std::string error;
    ASSERT_TRUE(
        WritePdfPages(document, margins, files.drawn, {"title", "creator", "subject"}, error))
        << error;
    WritePlainPdf(document, margins, files.plain);
    for (int page = 1; page <= pages; ++page) {
        QImage expected = Rendered(files.plain, page, 150, files.dir);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(DifferingPixels(Rendered(files.drawn, page, 150, files.dir), expected), 0)
            << page;
    }
    EXPECT_EQ(TextOf(files.drawn, "", files.dir), TextOf(files.plain, "", files.dir));
    EXPECT_EQ(TextOf(files.drawn, "-layout", files.dir), TextOf(files.plain, "-layout", files.dir));
}

// A journal's pages, and a part of the first also at the file's own 600 dots per inch.
TEST(PdfDrawingTest, TablePagesMatchThePlainDrawingInPixelsAndText) {
    CMyPrintArray table = TestTable();
    ArrayPrint document(table, FromUtf8("株式会社テスト  "));
    BothWays files;
    ExpectSamePages(document, 3, files);
    std::string crop = "-x 0 -y 0 -W 4960 -H 1600";
    EXPECT_EQ(DifferingPixels(Rendered(files.drawn, 1, kPdfDpi, files.dir, crop),
                              Rendered(files.plain, 1, kPdfDpi, files.dir, crop)),
              0);
    EXPECT_NE(TextOf(files.drawn, "", files.dir).find(ToUtf8(FromUtf8("鈴木物産"))),
              std::string::npos);
}

// Whatever is drawn over a text still covers it, and texts drawn over others stay on top.
TEST(PdfDrawingTest, DrawingOverTextsKeepsItsOrder) {
    CrossedTexts document;
    BothWays files;
    ExpectSamePages(document, 1, files);
}

// The sole proprietor's assets and liabilities as the command line prints them: two sides of
// texts in one table, whose text a PDF reader puts together in the order the texts come in.
TEST(PdfDrawingTest, StatementPagesKeepTheOrderOfTheirText) {
    std::unique_ptr<Book> book = MakeSoleProprietorSample();
    book->SetSyukeiSequence();
    PageSetupValues setup = ReadPageSetup(book->GetDic());
    CMyPrintArray table;
    testing::RecordingPrompter prompter;
    StatementState state;
    StatementContext context{*book, kScreenKinyu, prompter, state, table};
    ASSERT_TRUE(BuildStatement(StatementKind::SoleAssetLiability, context, 2026, 11));
    ArrayPrint document(table, setup.company);
    BothWays files;
    ExpectSamePages(document, 1, files, MarginsOf(setup));
}

// A print font the user chose, a proportional Japanese face, through the program's page loop.
TEST(PdfDrawingTest, AChosenPrintFontDrawsTheSame) {
    FontSetting font;
    font.height = -13;
    font.faceName = FromUtf8("IPAPMincho");
    CMyPrintArray table = TestTable();
    ArrayPrint journal(table, FromUtf8("株式会社テスト  "));
    CrossedTexts crossed;
    for (PrintDocument* document :
         {static_cast<PrintDocument*>(&journal), static_cast<PrintDocument*>(&crossed)}) {
        BothWays files;
        {
            QPdfWriter writer(PathToQString(files.drawn));
            writer.setResolution(kPdfDpi);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter painter(&writer);
            EXPECT_EQ(PrintPages(painter, writer, *document, kMargins, PrintFontFor(font, writer),
                                 PageRange{1, 1}),
                      PrintOutcome::Printed);
        }
        WritePlainPdf(*document, kMargins, files.plain, font);
        EXPECT_EQ(DifferingPixels(Rendered(files.drawn, 1, 150, files.dir),
                                  Rendered(files.plain, 1, 150, files.dir)),
                  0);
        EXPECT_EQ(TextOf(files.drawn, "-l 1", files.dir), TextOf(files.plain, "-l 1", files.dir));
    }
}

// Only a PDF engine gets the PDF canvas: the preview's pictures keep the plain drawing.
TEST(PdfDrawingTest, OnlyAPdfEngineGetsThePdfCanvas) {
    testing::TempDir dir;
    QPdfWriter writer(QString::fromStdString(dir.File("any.pdf")));
    QPainter onPdf(&writer);
    EXPECT_NE(dynamic_cast<PdfPageCanvas*>(PageCanvasFor(onPdf).get()), nullptr);
    QPicture picture;
    QPainter onPicture(&picture);
    EXPECT_EQ(dynamic_cast<PdfPageCanvas*>(PageCanvasFor(onPicture).get()), nullptr);
}

}  // namespace
}  // namespace ledgora
