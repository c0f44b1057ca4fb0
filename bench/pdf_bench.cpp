// A PDF of some 5,000 pages (the journal rows of a 200,000-line book) written as the command
// line's print --pdf writes it, beside the same pages laid out onto a canvas that draws
// nothing (the page engine alone) and Qt's PDF writer given the same texts at the same places
// without the engine, each through drawText (the writer as the pages used to reach it).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPdfWriter>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/painter_canvas.h"
#include "app/pdf_pages.h"
#include "app/print_font.h"
#include "app/qt_text.h"
#include "bench/large_book.h"
#include "output/year_book_print.h"
#include "print/array_print.h"
#include "print/print_job.h"
#include "store/book.h"

namespace {

using namespace ledgora;

// 200,000 rows make some 5,000 pages; a smaller argument serves a profile.
constexpr int kRows = 200000;
constexpr int kPdfDpi = 600;

// The journal rows of a full generated year (12,001 with its total), repeated up to the given
// number of rows.
CMyPrintArray& LongJournal(int rows) {
    static std::map<int, CMyPrintArray> made;
    auto found = made.find(rows);
    if (found != made.end()) {
        return found->second;
    }
    std::unique_ptr<Book> book = MakeLargeBook(1, kMaxLinesPerMonth);
    CMyPrintArray year;
    PrintYearBook(year, *book, YearBookKind::Siwaketyo, book->GetFirstYear(), 1);
    CMyPrintArray& journal = made[rows] = year;
    for (int row = year.GetUpperBound() + 1; row < rows; ++row) {
        int from = row % (year.GetUpperBound() + 1);
        CMyPrintArray::Texts cells;
        for (int column = 1; column <= CMyPrintArray::kColumns; ++column) {
            cells[column - 1] = year.GetAtCell(from, column);
        }
        journal.Add(year.GetAtCell(from, 0), cells);
    }
    return journal;
}

std::string PdfPath() {
    return (std::filesystem::temp_directory_path() / "ledgora-bench.pdf").string();
}

void BM_PdfPages(benchmark::State& state) {
    ArrayPrint document(LongJournal(static_cast<int>(state.range(0))), "company");
    for (auto _ : state) {
        std::string error;
        if (!WritePdfPages(document, {10, 10, 10, 10}, PdfPath(), {"title", "creator", "subject"},
                           error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["pdf_mib"] =
        static_cast<double>(std::filesystem::file_size(PdfPath())) / (1024.0 * 1024.0);
}

// A canvas that measures text with the print font and draws nothing.
class MeasuringCanvas : public Canvas {
public:
    explicit MeasuringCanvas(QPainter& painter) : painter_(painter) {}
    void FillRect(const Rect&, Rgb) override {}
    void DrawLine(int, int, int, int, Rgb) override {}
    void DrawText(const Rect&, const std::string& text, TextAlign, Rgb) override {
        texts_ += text.size();
    }
    void InvertRect(const Rect&) override {}
    int TextWidth(const std::string& text) const override { return painter_.TextWidth(text); }
    FontMetrics Metrics() const override { return painter_.Metrics(); }
    void DrawFramedRect(const Rect&, Rgb, const Fill&) override {}
    void DrawRoundRect(const Rect&, int, Rgb, const Fill&) override {}
    void ScrollArea(const Rect&, int) override {}
    std::size_t texts_ = 0;

private:
    PainterCanvas painter_;
};

// The pages of the same document laid out with the print font's metrics, drawing nothing.
void BM_PagesEngineOnly(benchmark::State& state) {
    ArrayPrint document(LongJournal(static_cast<int>(state.range(0))), "company");
    QPdfWriter writer(QString::fromStdString(PdfPath()));
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(PrintFontFor(FontSetting{}, writer));
    int pages = 0;
    for (auto _ : state) {
        MeasuringCanvas canvas(painter);
        PrintJob job(document, {10, 10, 10, 10});
        job.Begin(canvas, {0, 0, writer.width(), writer.height()}, kPdfDpi, kPdfDpi);
        pages = job.LastPage();
        for (int page = 1; page <= pages; ++page) {
            job.DrawPage(canvas, page);
        }
        benchmark::DoNotOptimize(canvas.texts_);
    }
    state.counters["pages"] = pages;
}

// Qt's writer alone: each row's seven texts drawn by drawText at fixed places, 40 rows a page,
// one line under each row, with no engine in between.
void BM_PlainPdfText(benchmark::State& state) {
    CMyPrintArray& rows = LongJournal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QPdfWriter writer(QString::fromStdString(PdfPath()));
        writer.setResolution(kPdfDpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.setFont(PrintFontFor(FontSetting{}, writer));
        int rowHeight = writer.height() / 45;
        int columnWidth = writer.width() / CMyPrintArray::kColumns;
        for (int row = 0; row <= rows.GetUpperBound(); ++row) {
            int onPage = row % 40;
            if (row > 0 && onPage == 0) {
                writer.newPage();
            }
            int y = (onPage + 2) * rowHeight;
            for (int column = 1; column <= CMyPrintArray::kColumns; ++column) {
                painter.drawText(QRect((column - 1) * columnWidth, y, columnWidth, rowHeight),
                                 Qt::AlignLeft | Qt::TextSingleLine,
                                 ToQString(rows.GetAtCell(row, column)));
            }
            painter.drawLine(0, y + rowHeight, writer.width(), y + rowHeight);
        }
    }
}

BENCHMARK(BM_PdfPages)->Arg(kRows)->Arg(12000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PagesEngineOnly)->Arg(kRows)->Arg(12000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PlainPdfText)->Arg(kRows)->Arg(12000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The allocator set as the command line's PDF process sets it.
    ledgora::KeepPdfPageMemoryBetweenPages();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
