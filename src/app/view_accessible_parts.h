// The accessible parts of a book window that have no widget of their own: the book table and
// its cells and headings, the frame's buttons and labels, and the panel with its items.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <functional>

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;
class LedgoraViewWidget;

// What every part reads: the window, its core, and the parent and siblings it hangs under.
class ViewAccessibleBase : public QAccessibleInterface {
public:
    ViewAccessibleBase(LedgoraViewWidget* widget, QAccessibleInterface* parent)
        : widget_(widget), parent_(parent) {}

    bool isValid() const override { return !widget_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    CLedgoraView& Core() const;
    // A rectangle of the window's client area in screen coordinates.
    QRect ScreenRect(const Rect& rect) const;
    // A click at the centre of the rectangle, through the window's own mouse handling.
    void ClickAt(const Rect& rect) const;

    QPointer<LedgoraViewWidget> widget_;
    QAccessibleInterface* parent_;
};

// The interfaces a part is asked for by a key, made once and kept registered with Qt.
class PartCache {
public:
    PartCache() = default;
    PartCache(const PartCache&) = delete;
    PartCache& operator=(const PartCache&) = delete;
    ~PartCache();

    QAccessibleInterface* Get(long long key, const std::function<QAccessibleInterface*()>& make);
    // The part made for the key, or nullptr when none was asked for yet.
    QAccessibleInterface* Find(long long key) const;

private:
    std::map<long long, QAccessible::Id> ids_;
};

// The month's lines as a table: rows are lines, columns the screen's six columns.
QAccessibleInterface* MakeBookTable(LedgoraViewWidget* widget, QAccessibleInterface* parent);
// The cell of the book table at the line and screen column.
QAccessibleInterface* BookTableCell(QAccessibleInterface* table, int row, int column);

// A frame cell: a push button when its style takes clicks, else a label.
QAccessibleInterface* MakeFrameCellPart(LedgoraViewWidget* widget, QAccessibleInterface* parent,
                                        int cell);

// The panel: the dictionary as a list of items, or the calendar or keypad as buttons.
QAccessibleInterface* MakePanel(LedgoraViewWidget* widget, QAccessibleInterface* parent);

}  // namespace ledgora
