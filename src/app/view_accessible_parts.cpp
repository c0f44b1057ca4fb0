// Book table, cells, headings, frame buttons and labels, and the panel, read from the view core.
#include "app/view_accessible_parts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "aggregation_screen/syukei_state.h"
#include "app/qt_text.h"
#include "app/view_widget.h"
#include "dic/dic.h"
#include "store/book.h"
#include "text/group_digits.h"
#include "view/book_columns.h"
#include "view/book_frame_cells.h"
#include "view/calendar_painter.h"
#include "view/cell_style.h"
#include "view/keypad_painter.h"
#include "view/ledgora_view.h"
#include "view/panel_item_look.h"
#include "view/panel_painter.h"
#include "view/shown_texts.h"

namespace ledgora {
namespace {

// Turns the drawn window into accessible parts that store little more than a position: texts,
// rectangles and states are read from the view core when they are asked for. The table and the
// panel make their children on demand and keep them in a PartCache, so repeated questions reach
// the same objects. A press does not call the core but goes through ClickAt, which sends the
// widget mouse events. The book and the aggregation screen share the table classes, with IsSyukei
// choosing where rows, columns and texts come from. The Make functions at the end are the way in.
constexpr int kKeyCells = kKeypadRows * kKeypadColumns;

// The one action name that parts offer; doAction compares against the same string, so another
// action is ignored.
QString PressAction() {
    return QAccessibleActionInterface::pressAction();
}

// "(F)" as the keys that press it: the shortcut commands are Shift and a letter or digit.
QString ShortcutKeys(const std::string& keyLabel) {
    // Fewer than three bytes leave nothing between the brackets, and the empty result means no
    // shortcut. "(F)" loses its first and last byte and becomes "Shift+F".
    if (keyLabel.size() < 3) {
        return {};
    }
    return QString::fromUtf8("Shift+") + ToQString(keyLabel.substr(1, keyLabel.size() - 2));
}

// Every screen other than kScreenSyukei is read as the book, so callers have two cases to handle
// rather than one per screen mode.
bool IsSyukei(const CLedgoraView& view) {
    return view.ScreenModeNow() == kScreenSyukei;
}

// A body cell of an aggregation table, nullptr past its rows or columns.
const SyukeiTableCell* SyukeiCellAt(CLedgoraView& view, int row, int column) {
    const SyukeiTable& table = SyukeiStateOf(view).table;
    // A cached cell keeps its row and column while the table behind it may change size, so the
    // range is tested at each reading. Callers take nullptr as "no text" and "no button".
    if (row < 0 || row >= static_cast<int>(table.rows.size()) || column < 0 ||
        column >= kSyukeiTableColumns) {
        return nullptr;
    }
    return &table.rows[row].cells[column];
}

// The table's text of a cell as drawn: amounts grouped by three.
std::string TableCellText(CLedgoraView& view, int row, int column) {
    if (!IsSyukei(view)) {
        return BookCellShownText(view, row, column);
    }
    const SyukeiTableCell* cell = SyukeiCellAt(view, row, column);
    if (cell == nullptr) {
        return {};
    }
    if (cell->button && cell->text.empty()) {
        // A row button is drawn without a caption; its column's heading (推, 元) names it.
        return view.Frame().Cell(kCellFirstHeading + column).caption;
    }
    // Only cells marked as amounts are grouped; digits inside other texts stay as they are stored.
    return cell->kind == SyukeiCellKind::Amount ? GroupDigits(cell->text) : cell->text;
}

// False on the book screen and for a cell past the table. The role, the action interface and
// doAction of a cell all ask here, so they agree on what is a button.
bool IsTableButton(CLedgoraView& view, int row, int column) {
    const SyukeiTableCell* cell = IsSyukei(view) ? SyukeiCellAt(view, row, column) : nullptr;
    return cell != nullptr && cell->button;
}

// The book's six columns, or the aggregation table's columns up to the last with a width.
int TableColumns(const CLedgoraView& view) {
    if (!IsSyukei(view)) {
        return kScreenColumns;
    }
    int columns = kSyukeiTableColumns;
    // Only columns at the right end are dropped. An empty column between wide ones still counts,
    // so that column numbers keep matching the frame's cells: with widths in columns 0, 1 and 3
    // only, the result is 4. If none has a width the result is 0.
    while (columns > 0 && view.Frame().CellRect(kCellFirstBook + columns - 1).IsEmpty()) {
        --columns;
    }
    return columns;
}

// The look decides, not whether the style takes clicks, so a button that is switched off is still
// read as a button and can be reported as disabled.
bool IsButtonStyle(int style) {
    CellLook look = CellStyleOf(style).look;
    return look == CellLook::Raised || look == CellLook::Sunken;
}

}  // namespace

// --- Base and cache ---

QWindow* ViewAccessibleBase::window() const {
    // The handle is taken from the top-level window, because a child widget often has no native
    // window of its own. It is nullptr once the widget is gone or before the native window exists.
    return widget_ ? widget_->window()->windowHandle() : nullptr;
}

CLedgoraView& ViewAccessibleBase::Core() const {
    // Follows widget_ without a test, unlike window(), ScreenRect() and ClickAt(), so a part's
    // texts and states may only be read while isValid() holds.
    return widget_->Core();
}

QRect ViewAccessibleBase::ScreenRect(const Rect& rect) const {
    if (!widget_ || rect.IsEmpty()) {
        return {};
    }
    // Only the corner is moved; the size is the same in both systems. With the widget's origin at
    // 300,200 on the screen, a corner at 10,20 becomes 310,220.
    QPoint origin = widget_->mapToGlobal(QPoint(rect.left, rect.top));
    return {origin.x(), origin.y(), rect.Width(), rect.Height()};
}

void ViewAccessibleBase::ClickAt(const Rect& rect) const {
    if (!widget_ || rect.IsEmpty()) {
        return;
    }
    // Both points are worked out before the press is sent: the press may change the frame that
    // rect refers to, and the release has to land on the same spot. The division is on whole
    // numbers, so edges 10 and 15 give 12.
    QPointF local((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QPointF global = widget_->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Sent rather than posted: the widget has handled the press before the release is built, and
    // the event can live on the stack.
    QCoreApplication::sendEvent(widget_, &press);
    // A release names the left button as its cause but no button as still held, as a real mouse
    // does; the press names it in both places.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget_, &release);
}

// Deleting by id both unregisters and destroys a part. Parts hold a plain pointer to their parent,
// so the cache is a member of that parent and ends them together with it.
PartCache::~PartCache() {
    for (const auto& [key, id] : ids_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* PartCache::Get(long long key,
                                     const std::function<QAccessibleInterface*()>& make) {
    if (QAccessibleInterface* found = Find(key)) {
        return found;
    }
    QAccessibleInterface* part = make();
    // Registering hands the new part to Qt, so make must return an object from new that nobody
    // else deletes. Find also fails when Qt no longer knows an id; the part is then made again and
    // its old id replaced here.
    ids_[key] = QAccessible::registerAccessibleInterface(part);
    return part;
}

QAccessibleInterface* PartCache::Find(long long key) const {
    auto found = ids_.find(key);
    // Ids are kept instead of pointers, so a part that Qt has already deleted comes back as
    // nullptr and not as a dangling pointer.
    return found == ids_.end() ? nullptr : QAccessible::accessibleInterface(found->second);
}

namespace {

// --- The book table ---

class BookTable;

// A column heading of the book (cells 30..35).
class BookHeading : public ViewAccessibleBase {
public:
    BookHeading(LedgoraViewWidget* widget, QAccessibleInterface* table, int column)
        : ViewAccessibleBase(widget, table), column_(column) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name
                   ? ToQString(Core().Frame().Cell(kCellFirstHeading + column_).caption)
                   : QString();
    }
    QRect rect() const override {
        return ScreenRect(Core().Frame().CellRect(kCellFirstHeading + column_));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    int column_;
};

// Stands for a position, not for an entry: row_ is the line's index in the whole table, and after
// a change of month or screen the same object reads whatever is there now. Lines scrolled out of
// view still have cells, which report themselves as invisible and have no rectangle.
class BookCell : public ViewAccessibleBase,
                 public QAccessibleTableCellInterface,
                 public QAccessibleActionInterface {
public:
    BookCell(LedgoraViewWidget* widget, BookTable* table, int row, int column);

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        // Offered only while the cell is a button, and tested at each request, because the same
        // cached cell may be plain text on another screen.
        if (type == QAccessible::ActionInterface && IsTableButton(Core(), row_, column_)) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? ToQString(TableCellText(Core(), row_, column_)) : QString();
    }
    QRect rect() const override {
        if (!IsShown()) {
            return {};
        }
        return ScreenRect(Core().BookCellRect(row_, column_));
    }
    // The 推 and 元 buttons of an aggregation row are buttons inside the table.
    QAccessible::Role role() const override {
        return IsTableButton(Core(), row_, column_) ? QAccessible::Button : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        bool book = !IsSyukei(Core());
        state.focusable = book;
        state.selectable = book;
        // The cursor alone is not enough: without the test for keyboard focus, the cursor cells of
        // two open windows would both claim to be focused.
        state.focused = book && IsCursor() && widget_->hasFocus();
        state.selected = book && isSelected();
        state.readOnly = !book || !IsBookCellWritable(Core(), row_, column_);
        state.invisible = !IsShown();
        state.offscreen = !IsShown();
        return state;
    }

    // QAccessibleActionInterface, for the buttons of aggregation rows
    QStringList actionNames() const override { return {PressAction()}; }
    void doAction(const QString& action) override {
        // A row that is scrolled away has nothing drawn to click, so the press is dropped.
        if (action == PressAction() && IsShown() && IsTableButton(Core(), row_, column_)) {
            ClickAt(Core().BookCellRect(row_, column_));
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        const ViewState& view = Core().State();
        if (IsSyukei(Core()) || !view.HasSelection()) {
            return false;
        }
        int first = std::min(view.selectionAnchor, view.selectionEnd);
        int last = std::max(view.selectionAnchor, view.selectionEnd);
        return row_ >= first && row_ <= last;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }

    bool IsCursor() const {
        const ViewState& view = Core().State();
        return view.cursorRow == row_ && view.cursorColumn == column_;
    }

private:
    bool IsShown() const {
        return row_ >= Core().State().topRow && row_ <= Core().LastVisibleRow();
    }

    // The same object as parent_, kept under its own type because Heading() is not part of Qt's
    // interface.
    BookTable* bookTable_;
    int row_;
    int column_;
};

class BookTable : public ViewAccessibleBase, public QAccessibleTableInterface {
public:
    BookTable(LedgoraViewWidget* widget, QAccessibleInterface* parent)
        : ViewAccessibleBase(widget, parent) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        const ScreenFrame& frame = Core().Frame();
        return ToQString(frame.Cell(kCellBookForm).caption + " " +
                         frame.Cell(kCellBookMonth).caption);
    }
    QRect rect() const override { return ScreenRect(Core().BookArea()); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return {}; }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Children run row by row. With six columns, index 15 is row 2, column 3, and indexOfChild
        // turns that back into 15. A table without columns has no children, so the test above also
        // keeps this from dividing by zero.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The index comes from the cell's own position, since a search would create a part for
        // every cell it passed. A heading has no cell interface and gives -1: it has the table as
        // parent but is not one of its children.
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QPoint local = widget_->mapFromGlobal(QPoint(x, y));
        int row = Core().RowAt(local.y());
        for (int column = 0; column < columnCount(); ++column) {
            const Rect& cell = Core().Frame().CellRect(kCellFirstBook + column);
            // The right edge is left out, so a point on a border belongs to one column only. The
            // first line's cells supply the edges for all rows, and a point below the last line
            // finds nothing.
            if (local.x() >= cell.left && local.x() < cell.right && row < rowCount()) {
                return cellAt(row, column);
            }
        }
        return nullptr;
    }

    QAccessibleInterface* Heading(int column) {
        // Headings share the cache with the cells, whose keys start at 0, so theirs run downwards
        // from -1: column 0 is -1, column 5 is -6.
        return cache_.Get(-1 - column, [&] { return new BookHeading(widget_, this, column); });
    }
    QAccessibleInterface* CursorCell() {
        return cellAt(Core().State().cursorRow, Core().State().cursorColumn);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        // Qt asks through a const method, yet the first request for a cell adds to the cache. The
        // cell also needs this non-const pointer as its parent.
        auto* self = const_cast<BookTable*>(this);
        // Keyed by the widest table, so that a cell keeps its part whatever the screen.
        long long key = static_cast<long long>(row) * kSyukeiTableColumns + column;
        return self->cache_.Get(key, [&] { return new BookCell(widget_, self, row, column); });
    }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows()) {
            for (int column = 0; column < columnCount(); ++column) {
                cells.append(cellAt(row, column));
            }
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        return ToQString(Core().Frame().Cell(kCellFirstHeading + column).caption);
    }
    // Rows count from 0 inside and from 1 when read out.
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return TableColumns(Core()); }
    int rowCount() const override {
        return IsSyukei(Core()) ? SyukeiTableRows(Core()) : Core().LineCount();
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const ViewState& view = Core().State();
        QList<int> rows;
        if (!IsSyukei(Core()) && view.HasSelection()) {
            // The selection is cut to the lines that exist: from 3 to 8 in a table of 5 lines
            // gives 3 and 4. An empty table makes last -1 and the loop does not run.
            int last = std::min(std::max(view.selectionAnchor, view.selectionEnd), rowCount() - 1);
            for (int row = std::min(view.selectionAnchor, view.selectionEnd); row <= last; ++row) {
                rows.append(row);
            }
        }
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // Lines are selected by dragging in the window; the table offers no other way.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to adjust: rows and columns are counted at each question, and cached cells stand for
    // positions.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    PartCache cache_;
};

// Defined after BookTable because turning the table pointer into its base class needs the complete
// type.
BookCell::BookCell(LedgoraViewWidget* widget, BookTable* table, int row, int column)
    : ViewAccessibleBase(widget, table), bookTable_(table), row_(row), column_(column) {}

QList<QAccessibleInterface*> BookCell::columnHeaderCells() const {
    return {bookTable_->Heading(column_)};
}

// --- Frame cells ---

class FrameCellPart : public ViewAccessibleBase, public QAccessibleActionInterface {
public:
    FrameCellPart(LedgoraViewWidget* widget, QAccessibleInterface* parent, int cell)
        : ViewAccessibleBase(widget, parent), cell_(cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // One part serves as button or label according to the cell's present style, so the
        // interface is granted at each request and not fixed when the part is made.
        return type == QAccessible::ActionInterface && IsButton()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return ToQString(FrameCellShownText(Cell()));
            case QAccessible::Accelerator:
                return ShortcutKeys(Cell().keyLabel);
            default:
                return {};
        }
    }
    QRect rect() const override { return ScreenRect(Cell().rect); }
    QAccessible::Role role() const override {
        return IsButton() ? QAccessible::Button : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = !IsButton();
        state.disabled = IsButton() && !Clickable();
        // Two styles are reported as a switch: kStyleOn is its checked state and kStyleSunken its
        // unchecked one. Other cells are not checkable.
        state.checkable = Cell().style == kStyleOn || Cell().style == kStyleSunken;
        state.checked = Cell().style == kStyleOn;
        state.pressed = state.checked;
        return state;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {PressAction()}; }
    void doAction(const QString& action) override {
        // A disabled button ignores the click as it ignores the mouse.
        if (action == PressAction() && Clickable()) {
            ClickAt(Cell().rect);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        QString keys = ShortcutKeys(Cell().keyLabel);
        // A cell without a shortcut gives an empty list, not a list holding an empty string.
        return action == PressAction() && !keys.isEmpty() ? QStringList{keys} : QStringList{};
    }

private:
    const FrameCell& Cell() const { return Core().Frame().Cell(cell_); }
    bool IsButton() const { return IsButtonStyle(Cell().style); }
    bool Clickable() const { return CellStyleOf(Cell().style).clickable; }

    int cell_;
};

// --- The panel ---

enum class PanelKind { None, Dictionary, Calendar, Keypad };

// Says which children the panel has now. On kScreenKinyu the cursor's column decides, so moving
// the cursor can change the answer; kScreenDicEdit has the dictionary wherever the cursor is, and
// other screens have none.
PanelKind PanelKindOf(CLedgoraView& view) {
    if (view.ScreenModeNow() != kScreenKinyu) {
        return view.ScreenModeNow() == kScreenDicEdit ? PanelKind::Dictionary : PanelKind::None;
    }
    switch (view.CursorKind()) {
        case ColumnKind::Date:
            return PanelKind::Calendar;
        case ColumnKind::Amount:
            return PanelKind::Keypad;
        case ColumnKind::Kamoku:
        case ColumnKind::Tekiyo:
            return PanelKind::Dictionary;
        default:
            return PanelKind::None;
    }
}

class PanelItem : public ViewAccessibleBase, public QAccessibleActionInterface {
public:
    PanelItem(LedgoraViewWidget* widget, QAccessibleInterface* panel, PanelKind kind, int index)
        : ViewAccessibleBase(widget, panel), kind_(kind), index_(index) {}

    bool isValid() const override {
        // The kind is fixed when the item is made. When the cursor goes from a date to an amount,
        // calendar items stay in the cache but stop being valid, and they become valid again when
        // the calendar returns.
        return ViewAccessibleBase::isValid() && PanelKindOf(Core()) == kind_;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && kind_ == PanelKind::Dictionary) {
            // Children count from 0 but dictionary items from 1, so child 0 is item 1.
            return ToQString(LookOfPanelItem(Core(), index_ + 1).prefix);
        }
        return t == QAccessible::Name ? ToQString(Name()) : QString();
    }
    QRect rect() const override { return ScreenRect(ItemRect()); }
    QAccessible::Role role() const override {
        return kind_ == PanelKind::Dictionary ? QAccessible::ListItem : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = ItemRect().IsEmpty();
        state.offscreen = state.invisible;
        return state;
    }
    QStringList actionNames() const override { return {PressAction()}; }
    void doAction(const QString& action) override {
        if (action == PressAction()) {
            // Needs no test of visibility: an item scrolled out of view has an empty rectangle,
            // which ClickAt ignores.
            ClickAt(ItemRect());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // A dictionary item reads as its number or associative code, then its name.
    std::string Name() const {
        switch (kind_) {
            case PanelKind::Dictionary: {
                PanelItemLook look = LookOfPanelItem(Core(), index_ + 1);
                return look.prefix + " " + look.name;
            }
            case PanelKind::Calendar:
                return CalendarCaption(index_);
            default:
                return std::string(1, KeypadKey(index_ / kKeypadColumns, index_ % kKeypadColumns));
        }
    }
    Rect ItemRect() const {
        CLedgoraView& view = Core();
        switch (kind_) {
            case PanelKind::Dictionary: {
                // Turns the item's row in the whole list into a row on the screen. Row 5 with the
                // panel scrolled by 3 is drawn in row 2; a negative result lies above the visible
                // part.
                int row = index_ / kPanelColumns - view.State().dicScrollRow;
                if (row < 0 || row >= view.VisiblePanelRows()) {
                    return {};
                }
                return PanelCellRectOf(view, row, index_ % kPanelColumns);
            }
            case PanelKind::Calendar:
                return CalendarCellRect(view.PanelArea(), view.Metrics().lineHeight, index_);
            default:
                return KeypadKeyRect(view.KeypadRect(), index_ / kKeypadColumns,
                                     index_ % kKeypadColumns);
        }
    }

    PanelKind kind_;
    int index_;
};

// One object for all kinds of panel: its role, child count and children follow PanelKindOf at each
// question, so a child index means something only as long as the kind stays the same.
class Panel : public ViewAccessibleBase {
public:
    Panel(LedgoraViewWidget* widget, QAccessibleInterface* parent)
        : ViewAccessibleBase(widget, parent) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? ToQString(Core().Frame().Cell(kCellPanelTitle).caption)
                                      : QString();
    }
    QRect rect() const override { return ScreenRect(Core().PanelArea()); }
    QAccessible::Role role() const override {
        return PanelKindOf(Core()) == PanelKind::Dictionary ? QAccessible::List
                                                            : QAccessible::Grouping;
    }
    QAccessible::State state() const override { return {}; }
    int childCount() const override {
        switch (PanelKindOf(Core())) {
            case PanelKind::Dictionary: {
                const Dic& dic = Core().GetBook().GetDic();
                // Items are numbered from 1, so the upper bound is also their count; it is held at
                // 0 or more because a child count cannot be negative.
                return std::max(0, dic.GetShowUpperBound(Core().State().dicPath.Current()));
            }
            case PanelKind::Calendar:
                return kCalendarCells;
            case PanelKind::Keypad:
                return kKeyCells;
            default:
                return 0;
        }
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        PanelKind kind = PanelKindOf(Core());
        auto* self = const_cast<Panel*>(this);
        // The kind is part of the key, so that item 7 of the calendar (200007) and key 7 of the
        // keypad (300007) are separate parts. This holds while indexes stay below 100000.
        long long key = static_cast<long long>(kind) * 100000 + index;
        return self->cache_.Get(key, [&] { return new PanelItem(widget_, self, kind, index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index) {
            // Comparing pointers works because the cache returns the same part for the same index.
            // The search makes parts not asked for before, and an item of another kind is not
            // found.
            if (this->child(index) == child) {
                return index;
            }
        }
        return -1;
    }

private:
    PartCache cache_;
};

}  // namespace

// The table comes back unregistered: the caller has to register or delete it, and its destruction
// takes its cells and headings along.
QAccessibleInterface* MakeBookTable(LedgoraViewWidget* widget, QAccessibleInterface* parent) {
    return new BookTable(widget, parent);
}

QAccessibleInterface* BookTableCell(QAccessibleInterface* table, int row, int column) {
    // Any part may be passed in; one without a table interface gives nullptr, as does a position
    // outside the table.
    QAccessibleTableInterface* cells = table->tableInterface();
    return cells ? cells->cellAt(row, column) : nullptr;
}

QAccessibleInterface* MakeFrameCellPart(LedgoraViewWidget* widget, QAccessibleInterface* parent,
                                        int cell) {
    return new FrameCellPart(widget, parent, cell);
}

// Can be made while no panel is showing; it then simply has no children until PanelKindOf names a
// kind.
QAccessibleInterface* MakePanel(LedgoraViewWidget* widget, QAccessibleInterface* parent) {
    return new Panel(widget, parent);
}

}  // namespace ledgora
