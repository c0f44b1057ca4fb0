// An aggregation window on a small book of two fiscal years, driven as the window drives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "aggregation/syukei_opening.h"
#include "aggregation_screen/syukei_state.h"
#include "dic/book_settings.h"
#include "entry/view_cells.h"
#include "entry/view_fixture.h"
#include "screens/view_builder.h"
#include "support/scripted_dialogs.h"
#include "text/cp932.h"

namespace ledgora::testing {

// 800 × 600 pixels: line height 18. Settlement month 3; lines from April 2024 to January
// 2026, while the year 2026 runs on to December without data.
class SyukeiFixture {
public:
    SyukeiFixture() : clock({2026, 1, 20}), builder(doc.GetBook()) { MakeBook(); }

    Book& GetBook() { return doc.GetBook(); }
    CLedgoraView& View() { return *view; }
    SyukeiParams& Params() { return view->Params(); }
    const SyukeiTable& Table() { return SyukeiStateOf(*view).table; }

    // The parameters the entry screen's 集計 button hands over for January 2026.
    static SyukeiParams Opening() {
        SyukeiParams params;
        SetOpeningSyukeiParams(params);
        params.query.currentYear = 2026;
        params.query.currentMonth = 1;
        return params;
    }

    // Opens a window from the book's spare record as a new window does, and paints it.
    void Open(const SyukeiParams& params = Opening()) {
        GetBook().GetSpareParams() = params;
        view = BuildView(doc, ViewServices{prompter, clock, dialogs, clipboard, host});
        view->OnInitialUpdate(canvas, 800, 600);
        view->OnPaint(canvas, {0, 0, 800, 600});
    }
    // The ledger of 現金 over the whole books, with that many more lines in May 2025.
    void OpenLongLedger(int extraLines) {
        for (int line = 0; line < extraLines; ++line) {
            builder.Lines(2025, 5, {{"5/2", "食費", "", 100.0 + line, "現金"}});
        }
        SyukeiParams ledger = Opening();
        ledger.query.type = kTypeMototyo;
        ledger.query.item1 = static_cast<std::int16_t>(Kamoku("現金"));
        ledger.query.item1Class = kClassAsset;
        ledger.query.granularity = kGranularitySogo;
        Open(ledger);
    }
    // Opens the window that the last request for a new window asked for.
    void OpenRequested() { Open(GetBook().GetSpareParams()); }

    void Paint() {
        canvas.Clear();
        view->OnPaint(canvas, {});
    }
    void Click(Point point) {
        view->OnLButtonDown(point);
        view->OnLButtonUp(point);
        Paint();
    }
    void ClickCell(int cell) { Click(CellCenter(cell)); }
    void ClickBody(int row, int column) { Click(BookCellCenter(*view, row, column)); }
    Point CellCenter(int cell) const { return testing::CellCenter(*view, cell); }

    std::string Caption(int cell) const { return CaptionOf(*view, cell); }
    int Style(int cell) const { return StyleOf(*view, cell); }
    // Body column 0..8 of a row, in UTF-8.
    std::string Text(int row, int column) {
        return ToUtf8(Table().rows.at(row).cells[column].text);
    }
    // The texts of one body column, row by row.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (std::size_t row = 0; row < Table().rows.size(); ++row) {
            texts.push_back(Text(static_cast<int>(row), column));
        }
        return texts;
    }
    // The first row whose column shows the text; -1 when none does.
    int RowOf(const std::string& text, int column = 0) {
        std::vector<std::string> texts = Column(column);
        for (std::size_t row = 0; row < texts.size(); ++row) {
            if (texts[row] == text) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }
    std::vector<std::string> Shown() const { return prompter.Texts(); }
    int Kamoku(const std::string& name) const { return builder.KamokuCode(name); }

    CLedgoraDoc doc;
    RecordingPrompter prompter;
    FixedClock clock;
    ScriptedDialogs dialogs;
    MemoryClipboard clipboard;
    RecordingHost host;
    RecordingCanvas canvas;
    BookBuilder builder;
    std::unique_ptr<CLedgoraView> view;

private:
    void MakeBook() {
        SetSetting(GetBook().GetDic(), Setting::SettlementMonth, 3);
        SetSetting(GetBook().GetDic(), Setting::EraDisplay, 0);
        builder.Kamoku("現金", kClassAsset);
        builder.KamokuGroup("預金", kClassAsset);
        builder.Kamoku("普通預金", kClassAsset, "預金");
        builder.Kamoku("借入金", kClassLiability);
        builder.Kamoku("元入金", kClassCapital);
        builder.Kamoku("売上", kClassRevenue);
        builder.Kamoku("食費", kClassExpense);
        builder.Kamoku("光熱費", kClassExpense);
        builder.Tekiyo("米");
        builder.Tekiyo("電気");
        builder.Lines(2024, 4, {{"4/1", "現金", "", 100000, "元入金"}})
            .Lines(2024, 5, {{"5/3", "食費", "米", 3000, "現金"}})
            .Lines(2025, 1, {{"1/10", "現金", "", 50000, "売上"}})
            .Lines(2025, 2, {{"2/1", "普通預金", "", 20000, "現金"}})
            .Lines(2025, 6, {{"6/5", "光熱費", "電気", 4000, "普通預金"}})
            .Lines(2025, 9, {{"9/9", "現金", "", 30000, "売上"}})
            .Lines(2026, 1,
                   {{"1/5", "食費", "米", 2000, "現金"}, {"1/6", "現金", "", 10000, "借入金"}});
        GetBook().GetDic().FindSyukeiCodes();
    }
};

}  // namespace ledgora::testing
