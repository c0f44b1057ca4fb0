// A window in the dictionary edit mode, driven by mouse events; item dialogs answer from a queue.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_writer.h"
#include "dicedit/dicedit_state.h"
#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "entry/view_fixture.h"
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
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora::testing {

// Item dialogs scripted as typed: a 0-based class button, where -1 leaves the proposed one.
class ScriptedEditDialogs : public ScriptedDialogs {
public:
    // Typed values in UTF-8.
    void Ok(std::string_view name, std::string_view renso = {}, int classButton = -1,
            bool group = false) {
        int dicClass = classButton < 0 ? ItemAnswer::kProposedClass : classButton + 1;
        AnswerItem(ItemAnswer{std::string(name), std::string(renso), dicClass, group});
    }
    void Cancel() { AnswerItem(std::nullopt); }
};

// 800 × 600 pixels in the journal form: line height 18, 9 panel rows. Every event is
// followed by a paint, as the window's invalidation brings one.
class DicEditFixture {
public:
    DicEditFixture() : clock({2004, 3, 15}), builder(doc.GetBook()) {}

    Book& GetBook() { return doc.GetBook(); }
    Dic& GetDic() { return doc.GetBook().GetDic(); }
    CLedgoraView& View() { return *view; }
    ViewState& State() { return view->State(); }
    const DicEditState& Edit() { return DicEditStateOf(*view); }

    void Open() {
        GetDic().SetSetting(11, 0);
        GetDic().FindSyukeiCodes();
        view = BuildView(doc, ViewServices{prompter, clock, dialogs, clipboard, host});
        input = static_cast<InputDispatch*>(view->InputOf(kScreenKinyu));
        view->OnInitialUpdate(canvas, 800, 600);
        view->OnPaint(canvas, {0, 0, 800, 600});
    }
    // Opens the window with the cursor in the column, the panel on the column's dictionary,
    // and presses "辞書編集".
    void OpenInEditMode(int column = 1) {
        Open();
        Cursor(0, column);
        bool tekiyo = view->CursorKind() == ColumnKind::Tekiyo;
        State().dicPath.Reset(tekiyo ? kCodeTekiyoRoot : kCodeKamokuRoot);
        ClickCell(60);
    }
    void Paint() {
        canvas.Clear();
        view->OnPaint(canvas, {});
    }
    void Cursor(int row, int column) {
        State().cursorRow = row;
        State().cursorColumn = column;
        Paint();
    }

    void Press(Point point) {
        view->OnLButtonDown(point);
        Paint();
    }
    void DragTo(Point point) {
        view->OnMouseMove(point, true);
        Paint();
    }
    void Release(Point point) {
        view->OnLButtonUp(point);
        Paint();
    }
    void Click(Point point) {
        Press(point);
        Release(point);
    }
    void ClickCell(int cell) { Click(CellCenter(cell)); }
    void ClickItem(int position) { Click(PanelPoint(position)); }
    void Type(char c) {
        view->OnChar(static_cast<unsigned char>(c));
        Paint();
    }

    Point CellCenter(int cell) const {
        const Rect& rect = view->Frame().CellRect(cell);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // The middle of the panel place of the 1-based position, as the panel is scrolled now.
    Point PanelPoint(int position) const {
        int index = position - 1;
        int row = index / kPanelColumns - view->State().dicScrollRow;
        const Rect& cell = view->Frame().CellRect(80 + index % kPanelColumns);
        int lineHeight = view->Metrics().lineHeight;
        return {(cell.left + cell.right) / 2,
                view->PanelArea().top + row * lineHeight + lineHeight / 2};
    }
    Point BookPoint(int row, int column) const {
        Rect rect = view->BookCellRect(row, column);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // The UTF-8 names of a shown list, in order.
    std::vector<std::string> Names(int code) {
        std::vector<std::string> names;
        for (int index = 1; index <= GetDic().GetShowUpperBound(code); ++index) {
            names.push_back(ToUtf8(GetDic().GetAtStringByCode(GetDic().GetShowAt(code, index))));
        }
        return names;
    }
    std::vector<std::string> ShownNames() { return Names(State().dicPath.Current()); }
    std::string Caption(int cell) const { return ToUtf8(view->Frame().Cell(cell).caption); }
    int Style(int cell) const { return view->Frame().Cell(cell).style; }
    std::vector<std::string> Shown() const { return prompter.Texts(); }

    // The whole book as the data file would hold it: dictionary, settings and lines.
    std::string Bytes() {
        std::string bytes;
        ArchiveWriter out(bytes);
        GetBook().Serialize(out);
        return bytes;
    }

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
