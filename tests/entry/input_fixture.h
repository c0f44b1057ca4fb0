// An entry window with its input installed, driven by events as the window delivers them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_writer.h"
#include "dic/book_settings.h"
#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "platform/dialogs.h"
#include "screens/view_builder.h"
#include "store/ledgora_doc.h"
#include "support/book_builder.h"
#include "support/fixed_clock.h"
#include "support/memory_services.h"
#include "support/recording_canvas.h"
#include "support/recording_prompter.h"
#include "support/scripted_dialogs.h"
#include "text/cp932.h"
#include "view/calendar_painter.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"
#include "view_cells.h"
#include "view_fixture.h"

namespace ledgora::testing {

// 800 × 600 pixels: line height 18, 17 book lines, 9 panel rows. Every event is followed by
// a paint, as the window's invalidation brings one.
class InputFixture {
public:
    explicit InputFixture(CalendarDate today = {2004, 3, 15})
        : clock(today), builder(doc.GetBook()) {}

    Book& GetBook() { return doc.GetBook(); }
    Dic& GetDic() { return doc.GetBook().GetDic(); }
    CLedgoraView& View() { return *view; }
    ViewState& State() { return view->State(); }
    InputDispatch& Input() { return *input; }

    // Shows the window in the journal form (false) or the cash-book form (true).
    void Open(bool suitotyoForm = true) { OpenOn(host, suitotyoForm); }
    // The same on a window host of the test's own.
    void OpenOn(ViewHost& windowHost, bool suitotyoForm) {
        SetSetting(GetDic(), Setting::SuitotyoForm, suitotyoForm ? 1 : 0);
        GetDic().FindSyukeiCodes();
        view = BuildView(doc, ViewServices{prompter, clock, dialogs, clipboard, windowHost});
        input = static_cast<InputDispatch*>(view->InputOf(kScreenKinyu));
        view->OnInitialUpdate(canvas, 800, 600);
        view->OnPaint(canvas, {0, 0, 800, 600});
    }
    void Paint() {
        canvas.Clear();
        view->OnPaint(canvas, {});
    }

    // Puts the cursor on a cell as a refresh would see it.
    void Cursor(int row, int column) {
        State().cursorRow = row;
        State().cursorColumn = column;
        Paint();
    }
    void Type(std::string_view characters) {
        for (char c : characters) {
            view->OnChar(static_cast<unsigned char>(c));
            Paint();
        }
    }
    void Key(int virtualKey) {
        view->OnKeyDown(virtualKey);
        Paint();
    }
    void Click(Point point) {
        view->OnLButtonDown(point);
        view->OnLButtonUp(point);
        Paint();
    }
    void ClickCell(int cell) { Click(CellCenter(cell)); }

    Point CellCenter(int cell) const { return testing::CellCenter(*view, cell); }
    Point BookPoint(int row, int column) const { return BookCellCenter(*view, row, column); }
    Point CalendarPoint(int cell) const {
        return MiddleOf(CalendarCellRect(view->PanelArea(), view->Metrics().lineHeight, cell));
    }
    std::string Caption(int cell) const { return CaptionOf(*view, cell); }
    int Style(int cell) const { return StyleOf(*view, cell); }

    // The middle of the panel place of the 1-based position, as the panel is scrolled now.
    Point PanelPoint(int position) const {
        int index = position - 1;
        int row = index / kPanelColumns - view->State().dicScrollRow;
        const Rect& cell = view->Frame().CellRect(80 + index % kPanelColumns);
        int lineHeight = view->Metrics().lineHeight;
        return {(cell.left + cell.right) / 2,
                view->PanelArea().top + row * lineHeight + lineHeight / 2};
    }

    // Every line and the whole dictionary as the data file holds them.
    std::string BookBytes() const {
        std::string bytes;
        ArchiveWriter out(bytes);
        doc.GetBook().Serialize(out);
        return bytes;
    }

    int DateAt(int row) { return GetBook().GetAt(State().year, State().month, row, kColDate); }
    int CodeAt(int row, int column) {
        return GetBook().GetAt(State().year, State().month, row, column);
    }
    std::vector<std::string> Shown() const { return prompter.Texts(); }

    CLedgoraDoc doc;
    RecordingPrompter prompter;
    FixedClock clock;
    ScriptedEditDialogs dialogs;
    MemoryClipboard clipboard;
    RecordingHost host;
    RecordingCanvas canvas;
    BookBuilder builder;
    std::unique_ptr<CLedgoraView> view;
    InputDispatch* input = nullptr;
};

}  // namespace ledgora::testing
