// The core of a window on a document: frame, view state and parameters, event entry points.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/view_host.h"
#include "store/fiscal_period.h"
#include "store/syukei_params.h"
#include "view/book_columns.h"
#include "view/book_frame_cells.h"
#include "view/layout_table.h"
#include "view/screen_display.h"
#include "view/screen_frame.h"
#include "view/screen_input.h"
#include "view/screen_metrics.h"
#include "view/screen_state.h"
#include "view/view_command.h"
#include "view/view_state.h"

namespace ledgora {

class Book;
class CLedgoraDoc;
class Clipboard;
class Clock;
class Dialogs;
class Prompter;

// The services a view reaches the outside world through; all outlive the view.
struct ViewServices {
    Prompter& prompter;
    const Clock& clock;
    Dialogs& dialogs;
    Clipboard& clipboard;
    ViewHost& host;
};

constexpr int kScreenModes = 3;

class CLedgoraView {
public:
    // An empty view; the screens' displays, inputs and states are installed by the one
    // function that wires a window (BuildView).
    CLedgoraView(CLedgoraDoc& doc, ViewServices services);
    ~CLedgoraView();
    CLedgoraView(const CLedgoraView&) = delete;
    CLedgoraView& operator=(const CLedgoraView&) = delete;

    void SetInput(int screenMode, std::unique_ptr<ScreenInput> input);
    void SetDisplay(int screenMode, std::unique_ptr<ScreenDisplay> display);
    void SetScreenState(int screenMode, std::unique_ptr<ScreenState> state);
    // True when the program installed a screen for the mode (a window can open in it).
    bool HasDisplay(int screenMode) const;

    // --- Window lifecycle (called by the hosting widget) ---

    // First show: metrics from the surface's font, layout, parameters from the book's spare
    // record, then the mode's first screen.
    void OnInitialUpdate(Canvas& surface, int clientWidth, int clientHeight);
    // Resize and activation keep the line height, lay out again and redraw everything.
    void OnSize(int clientWidth, int clientHeight);
    void OnActivate();
    // The screen font changed: new metrics, new layout, full redraw.
    void OnFontChanged(Canvas& surface);
    // Paints: the area is the part of the surface whose pixels were lost (empty when the
    // surface is intact); it is drawn again, then the refresh cycle draws what changed.
    void OnPaint(Canvas& surface, const Rect& lostArea);
    // A notice from another window of the document (kNotice…).
    void OnChangeNotice(int notice);
    // Set before the first show: the entry screen opens on this month instead of today's,
    // so that today's year is not created for a window that never shows it.
    void SetFirstMonth(YearMonth month) { firstMonth_ = month; }
    const std::optional<YearMonth>& FirstMonth() const { return firstMonth_; }

    // --- Input (forwarded to the current mode's input; each ends with an invalidate) ---

    void OnChar(int character);
    void OnKeyDown(int virtualKey);
    void OnShortcut(int key);
    void OnLButtonDown(Point point);
    void OnLButtonDblClk(Point point);
    void OnMouseMove(Point point, bool leftButtonHeld);
    void OnLButtonUp(Point point);
    void OnRButtonDown(Point point);
    void OnScroll(ScrollBarId bar, ScrollCode code, int position);
    void OnCommand(ViewCommand command);
    CommandState QueryCommand(ViewCommand command) const;

    // --- What the concerns work on ---

    CLedgoraDoc& Doc() { return doc_; }
    const CLedgoraDoc& Doc() const { return doc_; }
    Book& GetBook();
    const Book& GetBook() const;
    ViewServices& Services() { return services_; }
    const ViewServices& Services() const { return services_; }
    ViewState& State() { return state_; }
    const ViewState& State() const { return state_; }
    ScreenFrame& Frame() { return frame_; }
    const ScreenFrame& Frame() const { return frame_; }
    SyukeiParams& Params() { return params_; }
    const SyukeiParams& Params() const { return params_; }
    // The part of the parameters an aggregation reads.
    SyukeiQuery& Query() { return params_.query; }
    const SyukeiQuery& Query() const { return params_.query; }
    const ScreenMetrics& Metrics() const { return metrics_; }
    int ScreenModeNow() const { return params_.window.screenMode; }
    ScreenInput* Input() { return inputs_[ModeIndex()].get(); }
    ScreenInput* InputOf(int screenMode);
    // The state the mode's folder installed; null when the mode has none.
    ScreenState* ScreenStateOf(int screenMode);
    const ScreenState* ScreenStateOf(int screenMode) const;

    // The shortcut commands of a screen, from the display of its mode; null when none.
    const ShortcutTable* ShortcutTableOf(int shortcutScreen) const;

    // Switches the window's screen mode and lays the frame out for it.
    void SwitchScreenMode(int screenMode);
    // Installs a layout table and lays the frame out again with a full redraw.
    void ApplyLayoutTable(const LayoutTable& table);
    const LayoutTable& Table() const { return table_; }
    // Recomputes the cell rectangles, places the scroll bars and the keypad.
    void Layout();

    // --- Geometry of the book and the panel ---

    bool IsSuitotyoForm() const { return params_.window.SuitotyoForm != 0; }
    int LineCount() const;
    int LastLine() const { return LineCount() - 1; }
    int RowAt(int y) const;
    int VisibleRows() const;
    int LastVisibleRow() const { return state_.topRow + VisibleRows() - 1; }
    int VisiblePanelRows() const;
    // 1 when the option "日付欄を通過する" is on, else 0.
    int StartColumn() const;
    bool IsCellHit(int cell, Point point) const { return frame_.IsCellHit(cell, point); }
    Rect BookArea() const { return frame_.Span(kCellFirstBook, kCellLastBook); }
    Rect PanelArea() const { return frame_.Span(kCellFirstPanel, kCellLastPanel); }
    const Rect& KeypadRect() const { return keypad_; }
    // The band of a book line in screen column cell 40 + column.
    Rect BookCellRect(int row, int column) const;

    ColumnKind KindOfColumn(int screenColumn) const;
    ColumnKind CursorKind() const { return KindOfColumn(state_.cursorColumn); }
    int ScreenToBookCol(int row, int screenColumn);
    int BookToScreenCol(int row, int bookColumn);
    // The panel shows the template dictionary.
    bool IsSiwakeDicShown() const;

    // --- Redraw requests, answered by the next refresh ---

    void RequestFullRedraw() { state_.redraw.full = true; }
    void RequestBookRedraw(int fromRow);
    void RequestCellRedraw(int row, int screenColumn);
    void RequestLineRedraw(int row);
    void RequestPanelRedraw() { state_.redraw.panel = true; }
    // The book or the panel moved one line (-1 up, +1 down); the surface is scrolled.
    void RequestBookScroll(int direction) { state_.redraw.bookScroll = direction; }
    void RequestPanelScroll(int direction) { state_.redraw.panelScroll = direction; }
    void RequestMonthCheck() { state_.redraw.monthCheck = true; }
    void ForcePanelSwitch() { state_.redraw.panelSwitch = true; }

    // Runs the current mode's refresh cycle into the surface.
    void Refresh(Canvas& surface);

private:
    int ModeIndex() const;
    // The name of the undo step an event may turn out to be.
    std::string EventStepName(const std::optional<Point>& click) const;
    ScreenDisplay* Display() { return displays_[ModeIndex()].get(); }
    void AfterInput();
    void ApplyKeyLabels();
    void ComputeMetrics(const Canvas& surface);
    void ComputeKeypadRect();

    CLedgoraDoc& doc_;
    ViewServices services_;
    ScreenFrame frame_;
    ViewState state_;
    SyukeiParams params_;
    ScreenMetrics metrics_;
    LayoutTable table_;
    Rect client_;
    Rect keypad_;
    std::array<std::unique_ptr<ScreenDisplay>, kScreenModes> displays_;
    std::array<std::unique_ptr<ScreenInput>, kScreenModes> inputs_;
    std::array<std::unique_ptr<ScreenState>, kScreenModes> screenStates_;
    bool shown_ = false;
    std::optional<YearMonth> firstMonth_;
    // The entry screen still shows the month's end it opened on, untouched by any input.
    bool endShownAtStart_ = false;
};

}  // namespace ledgora
