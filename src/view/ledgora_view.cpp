// The view core: lifecycle, event forwarding to the mode's input, geometry and redraw requests.
#include "view/ledgora_view.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dic/book_settings.h"
#include "store/ledgora_doc.h"
#include "view/book_frame_cells.h"
#include "view/month_setup.h"
#include "view/shortcut_dialog.h"
#include "view/shortcut_keys.h"
#include "view/step_names.h"
#include "view/undo_command.h"

namespace ledgora {

// Receives the window's events, passes them to the input object of the current screen mode and
// collects redraw requests that the mode's display draws at the next paint. Inputs, displays and
// screen states sit in arrays indexed by mode. OnInitialUpdate has to run first: until it sets
// shown_, painting and activation do nothing and a resize only stores the size. Frame geometry
// comes from Layout, which needs the metrics, and the row and cell calculations read the frame it
// leaves behind.
CLedgoraView::CLedgoraView(CLedgoraDoc& doc, ViewServices services)
    : doc_(doc), services_(services) {}

CLedgoraView::~CLedgoraView() = default;

void CLedgoraView::SetInput(int screenMode, std::unique_ptr<ScreenInput> input) {
    // The view takes ownership, and an object already in the slot is destroyed. A mode out of
    // range goes to the first or last slot.
    inputs_[std::clamp(screenMode, 0, kScreenModes - 1)] = std::move(input);
}

void CLedgoraView::SetDisplay(int screenMode, std::unique_ptr<ScreenDisplay> display) {
    displays_[std::clamp(screenMode, 0, kScreenModes - 1)] = std::move(display);
}

void CLedgoraView::SetScreenState(int screenMode, std::unique_ptr<ScreenState> state) {
    screenStates_[std::clamp(screenMode, 0, kScreenModes - 1)] = std::move(state);
}

ScreenInput* CLedgoraView::InputOf(int screenMode) {
    return inputs_[std::clamp(screenMode, 0, kScreenModes - 1)].get();
}

ScreenState* CLedgoraView::ScreenStateOf(int screenMode) {
    return screenStates_[std::clamp(screenMode, 0, kScreenModes - 1)].get();
}

const ScreenState* CLedgoraView::ScreenStateOf(int screenMode) const {
    return screenStates_[std::clamp(screenMode, 0, kScreenModes - 1)].get();
}

bool CLedgoraView::HasDisplay(int screenMode) const {
    // Not clamped like the setters: a mode out of range has no display.
    return screenMode >= 0 && screenMode < kScreenModes && displays_[screenMode] != nullptr;
}

Book& CLedgoraView::GetBook() {
    return doc_.GetBook();
}
const Book& CLedgoraView::GetBook() const {
    return doc_.GetBook();
}

int CLedgoraView::ModeIndex() const {
    // The mode comes from stored parameters, so it is limited before it serves as an array index.
    return std::clamp<int>(params_.window.screenMode, kScreenKinyu, kScreenSyukei);
}

// --- Lifecycle ---

void CLedgoraView::OnInitialUpdate(Canvas& surface, int clientWidth, int clientHeight) {
    // A maximize that resizes at once reports the new size through OnSize.
    client_ = {0, 0, clientWidth, clientHeight};
    // shown_ is still false here, so a resize from inside MaximizeFrame only stores client_. The
    // metrics below then use the maximized height.
    if (services_.host.IsOnlyWindowOfDocument()) {
        services_.host.MaximizeFrame();
    }
    ComputeMetrics(surface);
    // The parameters carry the screen mode, so they are loaded before the display of that mode is
    // entered.
    params_ = GetBook().GetSpareParams();
    shown_ = true;
    if (ScreenDisplay* display = Display()) {
        display->Enter();
        display->OnFirstShow();
    }
    endShownAtStart_ = ScreenModeNow() == kScreenKinyu;
    Layout();
    RequestFullRedraw();
    services_.host.Invalidate();
}

// Until the first input, the month's end shown at start is placed again by the new size: the
// desktop maximizes a new window only after it first showed at its normal size.
void CLedgoraView::OnSize(int clientWidth, int clientHeight) {
    client_ = {0, 0, clientWidth, clientHeight};
    // Layout runs before ShowBookEnd so that the frame already has the new size when the end is
    // placed.
    if (shown_ && endShownAtStart_) {
        Layout();
        ShowBookEnd(*this);
    }
    OnActivate();
}

void CLedgoraView::OnActivate() {
    if (!shown_) {
        return;
    }
    Layout();
    RequestFullRedraw();
    services_.host.Invalidate();
}

void CLedgoraView::OnFontChanged(Canvas& surface) {
    // Layout, reached through OnActivate, uses the line height and character unit, so they are
    // measured first.
    ComputeMetrics(surface);
    OnActivate();
}

void CLedgoraView::OnPaint(Canvas& surface, const Rect& lostArea) {
    if (!shown_) {
        return;
    }
    // With an empty area nothing is added, and Refresh gets only the requests already pending.
    if (!lostArea.IsEmpty()) {
        if (lostArea.Intersects(BookArea())) {
            // Starting at the top visible row covers all lines on the screen, whichever part of
            // the book area was lost.
            RequestBookRedraw(state_.topRow);
        }
        if (lostArea.Intersects(PanelArea())) {
            RequestPanelRedraw();
        }
        frame_.InvalidateArea(lostArea);
    }
    Refresh(surface);
}

void CLedgoraView::OnChangeNotice(int notice) {
    // The one notice a view survives is kNoticeAggregationShown, and only while it is in a mode
    // other than kScreenSyukei. Any other notice closes the frame.
    bool keepsOpen = notice == kNoticeAggregationShown && ModeIndex() != kScreenSyukei;
    if (!keepsOpen) {
        services_.host.CloseFrame();
    }
}

void CLedgoraView::Refresh(Canvas& surface) {
    // Labels go into the frame before the display draws, so a changed label is seen in the same
    // refresh.
    ApplyKeyLabels();
    if (ScreenDisplay* display = Display()) {
        display->Refresh(surface);
    }
}

// The labels follow the document's key string, so a changed assignment shows at once.
void CLedgoraView::ApplyKeyLabels() {
    const ScreenDisplay* display = displays_[ModeIndex()].get();
    const ShortcutTable* table = display != nullptr ? display->Shortcuts() : nullptr;
    // Starts as empty strings: a mode without a shortcut table clears the labels the previous mode
    // left in the cells.
    std::array<std::string, kFrameCells> labels;
    if (table != nullptr) {
        labels = BuildLabels(*table, GetKeyString(GetBook().GetDic(), *table));
    }
    for (int cell = 0; cell < kFrameCells; ++cell) {
        frame_.SetKeyLabel(cell, labels[static_cast<std::size_t>(cell)]);
    }
}

const ShortcutTable* CLedgoraView::ShortcutTableOf(int shortcutScreen) const {
    // Indexed by shortcut screen, giving the screen mode whose display holds the table; the two
    // numberings are separate.
    static constexpr std::array<int, kShortcutScreens> kModeOfScreen{kScreenKinyu, kScreenSyukei,
                                                                     kScreenDicEdit};
    if (shortcutScreen < 0 || shortcutScreen >= kShortcutScreens) {
        return nullptr;
    }
    const ScreenDisplay* display =
        displays_[static_cast<std::size_t>(kModeOfScreen[static_cast<std::size_t>(shortcutScreen)])]
            .get();
    return display != nullptr ? display->Shortcuts() : nullptr;
}

// --- Input ---

std::string CLedgoraView::EventStepName(const std::optional<Point>& click) const {
    const ScreenDisplay* display = displays_[static_cast<std::size_t>(ModeIndex())].get();
    // The click is tested against the frame as it is laid out now, so the name has to be taken
    // before the handler can change the layout.
    return ledgora::EventStepName(
        ScreenModeNow(), display != nullptr ? display->Shortcuts() : nullptr, click,
        [this](int cell, Point point) { return frame_.IsCellHit(cell, point); });
}

void CLedgoraView::AfterInput() {
    // Any handled input ends the start phase, so a later resize no longer moves the book to the
    // month's end.
    endShownAtStart_ = false;
    services_.host.Invalidate();
}

void CLedgoraView::OnChar(int character) {
    // The step is named before the input runs, so the name fits the screen that met the event even
    // if the handler switches modes. The object lives until the function returns, and so spans the
    // whole handler and AfterInput.
    EditStep step(doc_, EventStepName(std::nullopt), false);
    if (ScreenInput* input = Input()) {
        input->OnChar(character);
    }
    AfterInput();
}

void CLedgoraView::OnKeyDown(int virtualKey) {
    EditStep step(doc_, EventStepName(std::nullopt), false);
    if (ScreenInput* input = Input()) {
        input->OnKeyDown(virtualKey);
    }
    AfterInput();
}

void CLedgoraView::OnShortcut(int key) {
    EditStep step(doc_, EventStepName(std::nullopt), false);
    if (ScreenInput* input = Input()) {
        input->OnShortcut(key);
    }
    AfterInput();
}

void CLedgoraView::OnLButtonDown(Point point) {
    // The point goes into the step name because the name can depend on the cell that was hit.
    EditStep step(doc_, EventStepName(point), false);
    if (ScreenInput* input = Input()) {
        input->OnLButtonDown(point, false);
    }
    AfterInput();
}

void CLedgoraView::OnLButtonDblClk(Point point) {
    EditStep step(doc_, EventStepName(point), false);
    // Set only while the handler runs, so that code reached from it can tell a double click
    // without being passed the flag.
    state_.doubleClick = true;
    if (ScreenInput* input = Input()) {
        input->OnLButtonDown(point, true);
    }
    state_.doubleClick = false;
    AfterInput();
}

void CLedgoraView::OnMouseMove(Point point, bool leftButtonHeld) {
    // Plain movement opens no edit step, requests no repaint and leaves endShownAtStart_ as it is.
    if (!leftButtonHeld) {
        return;
    }
    EditStep step(doc_, EventStepName(std::nullopt), false);
    if (ScreenInput* input = Input()) {
        input->OnDrag(point);
    }
    AfterInput();
}

void CLedgoraView::OnLButtonUp(Point point) {
    EditStep step(doc_, EventStepName(std::nullopt), false);
    if (ScreenInput* input = Input()) {
        input->OnLButtonUp(point);
    }
    AfterInput();
}

void CLedgoraView::OnRButtonDown(Point point) {
    EditStep step(doc_, EventStepName(point), false);
    if (ScreenInput* input = Input()) {
        input->OnRButtonDown(point);
    }
    AfterInput();
}

void CLedgoraView::OnScroll(ScrollBarId bar, ScrollCode code, int position) {
    EditStep step(doc_, EventStepName(std::nullopt), false);
    if (ScreenInput* input = Input()) {
        input->OnScroll(bar, code, position);
    }
    AfterInput();
}

void CLedgoraView::OnCommand(ViewCommand command) {
    EditStep step(doc_, CommandStepName(command), false);
    // Undo is tried first, then the shortcut dialog, and the mode's input sees only what neither
    // took. QueryCommand asks in the same order, so keep the two in step.
    if (RunUndoCommand(*this, command) || RunShortcutDialogCommand(*this, command)) {
        AfterInput();
        return;
    }
    if (ScreenInput* input = Input()) {
        input->OnCommand(command);
    }
    AfterInput();
}

CommandState CLedgoraView::QueryCommand(ViewCommand command) const {
    if (std::optional<CommandState> undo = UndoCommandState(*this, command)) {
        return *undo;
    }
    if (std::optional<CommandState> dialog = ShortcutDialogCommandState(*this, command)) {
        return *dialog;
    }
    const ScreenInput* input = inputs_[ModeIndex()].get();
    return input != nullptr ? input->QueryCommand(command) : CommandState{false, false};
}

// --- Modes and layout ---

void CLedgoraView::SwitchScreenMode(int screenMode) {
    int next = std::clamp(screenMode, 0, kScreenModes - 1);
    // Leave has to run before the mode changes, while Display() still gives the old screen.
    // Switching to the mode already shown skips Leave but still calls Enter and lays out again.
    if (ScreenDisplay* display = Display(); display != nullptr && next != ModeIndex()) {
        display->Leave();
    }
    params_.window.screenMode = static_cast<ScreenMode>(next);
    endShownAtStart_ = false;
    if (ScreenDisplay* display = Display()) {
        display->Enter();
    }
    Layout();
    RequestFullRedraw();
}

void CLedgoraView::ApplyLayoutTable(const LayoutTable& table) {
    table_ = table;
    Layout();
    RequestFullRedraw();
}

void CLedgoraView::ComputeMetrics(const Canvas& surface) {
    metrics_ = MetricsFor(surface.Metrics(), client_.Height());
}

void CLedgoraView::Layout() {
    frame_.Layout(client_, table_, metrics_.lineHeight, metrics_.charUnit);
    // Every cell may have moved, so all are drawn again even where caption and style are
    // unchanged.
    frame_.InvalidateAll();
    // A layout that gives the bar's cell no size yields an empty rectangle, and that hides the
    // bar.
    const Rect& bookBar = frame_.CellRect(kCellBookScrollBar);
    const Rect& panelBar = frame_.CellRect(kCellPanelScrollBar);
    services_.host.PlaceScrollBar(ScrollBarId::Book, bookBar);
    services_.host.ShowScrollBar(ScrollBarId::Book, !bookBar.IsEmpty());
    services_.host.PlaceScrollBar(ScrollBarId::Panel, panelBar);
    services_.host.ShowScrollBar(ScrollBarId::Panel, !panelBar.IsEmpty());
    // Reads cell rectangles, so it must follow the frame's layout.
    ComputeKeypadRect();
}

// The keypad reaches a quarter of cell 43's width beyond it on both sides, over the panel.
void CLedgoraView::ComputeKeypadRect() {
    const Rect& anchor = frame_.CellRect(kCellKeypadAnchor);
    // An anchor from 200 to 300 gives a reach of 25, so the keypad runs from 176 to 325.
    int reach = anchor.Width() / 4;
    Rect panel = PanelArea();
    keypad_ = {anchor.left - reach + 1, panel.top + 1, anchor.right + reach, panel.bottom - 2};
}

// --- Geometry ---

int CLedgoraView::LineCount() const {
    return static_cast<int>(GetBook().MonthLines(state_.year, state_.month).size());
}

int CLedgoraView::RowAt(int y) const {
    // With topRow 5 and a line height of 20, a y 45 below the band's top gives row 7. The result
    // is not limited to LineCount(), so a point below the last line gives a row that holds none.
    return state_.topRow + (y - frame_.CellRect(kCellFirstBook).top) / metrics_.lineHeight;
}

int CLedgoraView::VisibleRows() const {
    // At least one row, even when the band is lower than a line or has no height.
    return std::max(1, frame_.CellRect(kCellFirstBook).Height() / metrics_.lineHeight);
}

int CLedgoraView::VisiblePanelRows() const {
    return std::max(1, frame_.CellRect(kCellFirstPanel).Height() / metrics_.lineHeight);
}

int CLedgoraView::StartColumn() const {
    return BookSettings(GetBook().GetDic()).SkipsDate() ? 1 : 0;
}

Rect CLedgoraView::BookCellRect(int row, int column) const {
    const Rect& cell = frame_.CellRect(kCellFirstBook + column);
    // The reverse of RowAt: row topRow sits at the band's top. Rows scrolled off get a rectangle
    // outside the band, since nothing is clipped here.
    int top = frame_.CellRect(kCellFirstBook).top + (row - state_.topRow) * metrics_.lineHeight;
    return {cell.left, top, cell.right, top + metrics_.lineHeight};
}

ColumnKind CLedgoraView::KindOfColumn(int screenColumn) const {
    return KindOfScreenColumn(IsSuitotyoForm(), screenColumn);
}

int CLedgoraView::ScreenToBookCol(int row, int screenColumn) {
    // Side 0, an expense line, also stands for rows without a line, such as the one after the
    // last. The book is asked only for rows that exist.
    int side = 0;
    if (IsSuitotyoForm() && row >= 0 && row < LineCount()) {
        side = GetBook().GetKamokuSideAt(state_.year, state_.month, row);
    }
    return ledgora::ScreenToBookCol(IsSuitotyoForm(), side, screenColumn);
}

int CLedgoraView::BookToScreenCol(int row, int bookColumn) {
    // Uses the same rule for the side as ScreenToBookCol, so that both directions agree for a row.
    int side = 0;
    if (IsSuitotyoForm() && row >= 0 && row < LineCount()) {
        side = GetBook().GetKamokuSideAt(state_.year, state_.month, row);
    }
    return ledgora::BookToScreenCol(IsSuitotyoForm(), side, bookColumn);
}

bool CLedgoraView::IsSiwakeDicShown() const {
    int siwake = GetBook().GetDic().SiwakeDicCode();
    // Code 0 means there is no such dictionary and must not match the path's current code.
    return siwake != 0 && state_.dicPath.Current() == siwake;
}

// --- Redraw requests ---

void CLedgoraView::RequestBookRedraw(int fromRow) {
    int& from = state_.redraw.bookFromRow;
    // Requests merge into the lowest row: 7 followed by 4 leaves 4, and everything from there on
    // is drawn. kNoRow means nothing is pending, so it is replaced rather than compared.
    from = from == kNoRow ? fromRow : std::min(from, fromRow);
}

void CLedgoraView::RequestCellRedraw(int row, int screenColumn) {
    BookCell cell{row, screenColumn};
    std::vector<BookCell>& cells = state_.redraw.cells;
    // A cell already waiting is not added twice, so repeated requests before a paint do not make
    // the list grow.
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) {
        cells.push_back(cell);
    }
}

void CLedgoraView::RequestLineRedraw(int row) {
    for (int column = 0; column < kScreenColumns; ++column) {
        RequestCellRedraw(row, column);
    }
}

}  // namespace ledgora
