// The pages a PDF file and the preview get through the painter canvas against the same pages
// drawn the plain way: every text laid out by drawText, every frame a fill and an outline.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <cstdlib>
#include <string>

#include "app/painter_canvas.h"
#include "app/pdf_page_canvas.h"
#include "app/pdf_pages.h"
#include "app/print_font.h"
#include "app/qt_text.h"
#include "print/array_print.h"
#include "print/print_cell.h"
#include "print/print_job.h"
#include "support/bytes.h"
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

// The same pages as the command line writes them, drawn as the preview draws them: every text
// laid out by drawText, every frame a fill and an outline.
void WritePlainPdf(PrintDocument& document, const std::string& path) {
    QPdfWriter writer(PathToQString(path));
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(PrintFontFor(FontSetting{}, writer));
    PainterCanvas canvas(painter);
    PrintJob job(document, kMargins);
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

// Pixel for pixel at 150 dots per inch on every page and at the file's own 600 on a part of
// the first, and the same text read back with and without the layout.
TEST(PdfDrawingTest, PdfPagesMatchThePlainDrawingInPixelsAndText) {
    CMyPrintArray table = TestTable();
    ArrayPrint document(table, FromUtf8("株式会社テスト  "));
    testing::TempDir dir;
    std::string drawn = dir.File("drawn.pdf");
    std::string plain = dir.File("plain.pdf");
    std::string error;
    ASSERT_TRUE(WritePdfPages(document, kMargins, drawn, {"title", "creator", "subject"}, error))
        << error;
    WritePlainPdf(document, plain);
    for (int page = 1; page <= 3; ++page) {
        QImage expected = Rendered(plain, page, 150, dir);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(DifferingPixels(Rendered(drawn, page, 150, dir), expected), 0) << page;
    }
    std::string crop = "-x 0 -y 0 -W 4960 -H 1600";
    EXPECT_EQ(DifferingPixels(Rendered(drawn, 1, kPdfDpi, dir, crop),
                              Rendered(plain, 1, kPdfDpi, dir, crop)),
              0);
    EXPECT_EQ(TextOf(drawn, "", dir), TextOf(plain, "", dir));
    EXPECT_EQ(TextOf(drawn, "-layout", dir), TextOf(plain, "-layout", dir));
    EXPECT_NE(TextOf(drawn, "", dir).find(ToUtf8(FromUtf8("鈴木物産"))), std::string::npos);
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
