// The book window's accessible root: its parts in screen order and the events of each refresh.
#include "app/view_accessible.h"

#include <QAccessibleWidget>
#include <array>
#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_state.h"
#include "app/qt_text.h"
#include "app/view_accessible_parts.h"
#include "app/view_widget.h"
#include "store/ledgora_doc.h"
#include "view/book_frame_cells.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"
#include "view/shown_texts.h"

namespace ledgora {
namespace {

// Describes the book window to assistive technology as a tree of parts. A factory registered with
// Qt creates a ViewAccessible for the widget, which lists the table, the frame's cells and the
// panel ahead of real child widgets. On a notification AfterRefresh takes a snapshot of what is
// shown, compares it with the last one and sends events for the differences through Dispatch. The
// snapshot replaces the last one only once the events are out.
constexpr long long kTableKey = 1000;
// Frame parts share the cache under their cell numbers, so this key and the table's must stay
// outside 0 to kFrameCells - 1.
constexpr long long kPanelKey = 1001;

// One listener serves the whole process. The reference lets the setter assign to it, and it is
// constructed on first use.
ViewAccessibilityListener& Listener() {
    static ViewAccessibilityListener listener;
    return listener;
}

// Every event goes to Qt, which passes it on while a bridge listens, and to the listener.
void Dispatch(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
    if (Listener()) {
        Listener()(&event);
    }
}

// What the last refresh showed, to tell what the next one changed.
struct ShownState {
    int mode = -1;
    int year = 0;
    int month = 0;
    // No row count equals -1, so the first refresh on a table screen counts as new content and
    // resets the table.
    int lines = -1;
    int cursorRow = -1;
    int cursorColumn = -1;
    int topRow = -1;
    int panelPath = -1;
    int panelKind = -1;
    std::string cursorText;
    // Indexed by frame cell, so kFrameCells must not exceed 100.
    std::array<std::string, 100> captions;
};

bool ShowsBook(const CLedgoraView& view) {
    return view.ScreenModeNow() == kScreenKinyu || view.ScreenModeNow() == kScreenDicEdit;
}

bool ShowsTable(const CLedgoraView& view) {
    return ShowsBook(view) || view.ScreenModeNow() == kScreenSyukei;
}

// Cells drawn by the table and the panel are theirs, not buttons or labels.
bool IsPartOfTableOrPanel(const CLedgoraView& view, int cell) {
    // The screen decides which cell ranges apply, so the mode is tested before the number. Both
    // ends of a range belong to it.
    if (view.ScreenModeNow() == kScreenSyukei) {
        return cell >= kSyukeiCellFirstHeader && cell <= kSyukeiCellScrollBar;
    }
    if (!ShowsBook(view)) {
        return false;
    }
    return (cell >= kCellFirstHeading && cell <= kCellBookScrollBar) ||
           (cell >= kCellFirstPanel && cell <= kCellPanelScrollBar);
}

// Children are numbered with the parts first and Qt's child widgets after them, and childCount,
// child and indexOfChild must agree on that. The list of parts is rebuilt on each call, but the
// interfaces come from the cache, which is what lets indexOfChild compare pointers.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(LedgoraViewWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client), widget_(widget) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        return ToQString(widget_->Doc().GetTitle());
    }
    int childCount() const override {
        return static_cast<int>(Parts().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        std::vector<QAccessibleInterface*> parts = Parts();
        if (index >= 0 && index < static_cast<int>(parts.size())) {
            return parts[index];
        }
        // With 12 parts, index 12 is the first child widget and is passed on as 0.
        return QAccessibleWidget::child(index - static_cast<int>(parts.size()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        std::vector<QAccessibleInterface*> parts = Parts();
        for (std::size_t index = 0; index < parts.size(); ++index) {
            if (parts[index] == child) {
                return static_cast<int>(index);
            }
        }
        int widgetIndex = QAccessibleWidget::indexOfChild(child);
        // The test for -1 comes before the shift; otherwise, with 12 parts, an unknown child would
        // be reported as 11, the last part.
        return widgetIndex < 0 ? -1 : widgetIndex + static_cast<int>(parts.size());
    }
    // In kScreenKinyu the cursor cell stands for the focus, although the keyboard focus is on the
    // widget as a whole.
    QAccessibleInterface* focusChild() const override {
        if (widget_->Core().ScreenModeNow() != kScreenKinyu) {
            return QAccessibleWidget::focusChild();
        }
        return CursorCell();
    }

    // Qt's query methods are const, while the cache may have to create the part when it is asked
    // for, hence the cast here and in the next two methods.
    QAccessibleInterface* Table() const {
        auto* self = const_cast<ViewAccessible*>(this);
        return self->cache_.Get(kTableKey, [self] { return MakeBookTable(self->widget_, self); });
    }
    QAccessibleInterface* Panel() const {
        auto* self = const_cast<ViewAccessible*>(this);
        return self->cache_.Get(kPanelKey, [self] { return MakePanel(self->widget_, self); });
    }
    QAccessibleInterface* FramePart(int cell) const {
        auto* self = const_cast<ViewAccessible*>(this);
        return self->cache_.Get(
            cell, [self, cell] { return MakeFrameCellPart(self->widget_, self, cell); });
    }
    QAccessibleInterface* CursorCell() const {
        const ViewState& state = widget_->Core().State();
        return BookTableCell(Table(), state.cursorRow, state.cursorColumn);
    }

    void AfterRefresh();

private:
    std::vector<QAccessibleInterface*> Parts() const {
        CLedgoraView& view = widget_->Core();
        std::vector<QAccessibleInterface*> parts;
        if (ShowsTable(view)) {
            parts.push_back(Table());
        }
        const ScreenFrame& frame = view.Frame();
        for (int cell = 0; cell < kFrameCells; ++cell) {
            const FrameCell& shown = frame.Cell(cell);
            // A clickable cell counts even without a caption, so that it can still be found and
            // pressed; a cell with an empty rectangle is left out either way.
            bool worth = !shown.caption.empty() || CellStyleOf(shown.style).clickable;
            if (!shown.rect.IsEmpty() && worth && !IsPartOfTableOrPanel(view, cell)) {
                parts.push_back(FramePart(cell));
            }
        }
        if (ShowsBook(view)) {
            parts.push_back(Panel());
        }
        return parts;
    }

    // A null part is passed over, so callers can hand in the result of a lookup without testing
    // it.
    void Send(QAccessibleInterface* part, QAccessible::Event type) {
        if (part != nullptr) {
            QAccessibleEvent event(part, type);
            Dispatch(event);
        }
    }
    void SendBookEvents(const ShownState& now);
    void SendFrameEvents(const ShownState& now);

    LedgoraViewWidget* widget_;
    PartCache cache_;
    ShownState last_;
};

ShownState ShownStateOf(CLedgoraView& view) {
    ShownState now;
    const ViewState& state = view.State();
    now.mode = view.ScreenModeNow();
    now.year = state.year;
    now.month = state.month;
    // The aggregation screen counts its own table's rows; the other screens use the view's lines.
    now.lines = view.ScreenModeNow() == kScreenSyukei ? SyukeiTableRows(view) : view.LineCount();
    now.cursorRow = state.cursorRow;
    now.cursorColumn = state.cursorColumn;
    now.topRow = state.topRow;
    now.panelPath = state.dicPath.Current();
    now.panelKind = static_cast<int>(view.CursorKind());
    // Elsewhere the text stays empty, as there is no book cell to read it from.
    if (ShowsBook(view)) {
        now.cursorText = BookCellShownText(view, state.cursorRow, state.cursorColumn);
    }
    for (int cell = 0; cell < kFrameCells; ++cell) {
        now.captions[cell] = FrameCellShownText(view.Frame().Cell(cell));
    }
    return now;
}

void ViewAccessible::SendBookEvents(const ShownState& now) {
    // Wider than its name: a change of screen or of the line count also resets the table, so a
    // line added within the month, 20 becoming 21, counts too.
    bool newMonth = now.mode != last_.mode || now.year != last_.year || now.month != last_.month ||
                    now.lines != last_.lines;
    if (newMonth) {
        QAccessibleTableModelChangeEvent reset(Table(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        Dispatch(reset);
    }
    if (now.topRow != last_.topRow) {
        Send(Table(), QAccessible::VisibleDataChanged);
    }
    if (!ShowsBook(widget_->Core())) {
        return;  // an aggregation table has no cursor
    }
    bool moved = now.cursorRow != last_.cursorRow || now.cursorColumn != last_.cursorColumn;
    // Focus is announced only while the widget has the keyboard focus, so a refresh in the
    // background does not pull a screen reader away. The announcement takes the place of the text
    // events. Without focus, a move falls through to the text comparison and is reported only if
    // the cell's text differs.
    if ((newMonth || moved) && widget_->hasFocus()) {
        Send(CursorCell(), QAccessible::Focus);
    } else if (now.cursorText != last_.cursorText) {
        // What was typed into the cell, or what the typing wrote into it.
        Send(CursorCell(), QAccessible::NameChanged);
        QAccessibleValueChangeEvent value(CursorCell(), ToQString(now.cursorText));
        Dispatch(value);
    }
    // The dictionary path and the kind of cell under the cursor stand for the panel's content, so
    // a change in either reports both a new name and changed children.
    if (now.panelPath != last_.panelPath || now.panelKind != last_.panelKind) {
        Send(Panel(), QAccessible::NameChanged);
        Send(Panel(), QAccessible::ObjectReorder);
    }
}

void ViewAccessible::SendFrameEvents(const ShownState& now) {
    for (int cell = 0; cell < kFrameCells; ++cell) {
        // Table and panel cells are skipped because SendBookEvents reports on those parts. A
        // caption that has just become empty still sends a name change, but no alert.
        if (now.captions[cell] == last_.captions[cell] ||
            IsPartOfTableOrPanel(widget_->Core(), cell)) {
            continue;
        }
        QAccessibleInterface* part = FramePart(cell);
        Send(part, QAccessible::NameChanged);
        if (cell == kCellPrompt && !now.captions[cell].empty()) {
            // The guidance line speaks its message as an alert does.
            Send(part, QAccessible::Alert);
        }
    }
}

// The snapshot is stored on every screen, even one without a table. Coming back to a book from
// such a screen is then seen as a change of mode and resets the table.
void ViewAccessible::AfterRefresh() {
    ShownState now = ShownStateOf(widget_->Core());
    if (ShowsTable(widget_->Core())) {
        SendBookEvents(now);
    }
    SendFrameEvents(now);
    last_ = std::move(now);
}

// Qt passes the class name with its namespace, so the literal has to follow any renaming of the
// class or the namespace; otherwise the window falls back to Qt's standard interface. The null
// result leaves other objects to Qt.
QAccessibleInterface* ViewAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ledgora::LedgoraViewWidget") && object->isWidgetType()) {
        return new ViewAccessible(static_cast<LedgoraViewWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallViewAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(ViewAccessibleFactory);
        installed = true;
    }
}

// Replaces the previous listener; an empty one ends the calls.
void SetViewAccessibilityListener(ViewAccessibilityListener listener) {
    Listener() = std::move(listener);
}

void NotifyViewAccessibility(LedgoraViewWidget& widget) {
    // Building a snapshot reads every frame cell, so it is skipped while nobody listens. The last
    // snapshot then stays old, and the first refresh after listening begins reports whatever has
    // changed since.
    if (!QAccessible::isActive() && !Listener()) {
        return;
    }
    // The cast gives null when Qt answers with another kind of interface, for instance because the
    // factory was not installed, and the refresh then sends nothing.
    auto* root = dynamic_cast<ViewAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (root != nullptr) {
        root->AfterRefresh();
    }
}

}  // namespace ledgora
