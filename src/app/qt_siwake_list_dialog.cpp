// The list fills the window below the buttons; columns are sized from the list's width.
#include "app/qt_siwake_list_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/modal_focus.h"
#include "app/qt_text.h"
#include "app/screen_font.h"
#include "app/siwake_list_model.h"

namespace ledgora {
namespace {

// Shows the templates in a table with two views and reports which button closed it and where the
// list stood. The dialog works on its own copy of the place: it is applied when the window is
// first shown, read back from the table before a view switch or a close, and handed to the caller
// at the end. Each way of closing passes through Close(), so the place is up to date whatever the
// button. Each resize trims the table to whole rows and recomputes the column widths and dash
// strings.
constexpr int kTopOffset = 5;
constexpr int kMinHeight = 200;
constexpr int kMinWidth = 640;
// Many dashes are measured at once, because the rounded width of a single one would add up to a
// visible error over a column.
constexpr int kDashSample = 120;

class SiwakeListDialog : public QDialog {
public:
    SiwakeListDialog(const SiwakeListRequest& request, const SiwakeListPlace& place,
                     QWidget* parent)
        : QDialog(parent), model_(request, this), place_(place) {
        setObjectName("siwakeListDialog");
        setWindowTitle(ToQString(request.title));
        setFont(DialogFont(request.fontFace, request.fontPoints));
        auto* buttons = new QHBoxLayout;
        auto* kinyu = AddButton(request.kinyuLabel, "kinyu", *buttons);
        kinyu->setDefault(true);
        auto* end = AddButton(request.endLabel, "end", *buttons);
        auto* toggle = AddButton(request.switchLabel, "switchView", *buttons);
        buttons->addStretch();
        table_ = new QTableView(this);
        table_->setObjectName("siwakeList");
        table_->setModel(&model_);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A scroll bar that is always there keeps the usable width the same for short and long
        // lists; SizeColumns() subtracts it in every case.
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_->verticalHeader()->hide();
        // Rows of one fixed height let VisibleRows() and TrimToWholeRows() count by division.
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->setWordWrap(false);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(table_);
        // Takes up the height that trimming to whole rows leaves over, so the table stays directly
        // below the buttons.
        layout->addStretch();
        buttons_ = buttons;

        connect(kinyu, &QPushButton::clicked, this, [this] { Close(SiwakeListButton::Kinyu); });
        connect(end, &QPushButton::clicked, this, [this] { Close(SiwakeListButton::End); });
        connect(toggle, &QPushButton::clicked, this, [this] { ToggleView(); });
        connect(table_, &QTableView::doubleClicked, this, [this] {
            if (SelectedRow() >= 0) {
                Close(SiwakeListButton::Kinyu);
            }
        });
    }

    SiwakeListButton Button() const { return button_; }
    const SiwakeListPlace& Place() const { return place_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        TrimToWholeRows();
        SizeColumns();
    }
    // Qt calls this for Escape and for closing the window, so the place is saved there too.
    void reject() override { Close(SiwakeListButton::End); }
    // The rows are placed once the list has its size.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // A dialog can be shown again after being hidden; filling once keeps the user's scroll
        // position and selection.
        if (!filled_) {
            filled_ = true;
            Fill();
        }
    }

private:
    // The order matters: the view mode decides the columns, and the page can be worked out only
    // after scrolling.
    void Fill() {
        model_.SetViewMode(place_.viewMode);
        SizeColumns();
        int last = model_.rowCount() - 1;
        // A remembered row beyond the end of the list is ignored; in an empty list last is -1 and
        // nothing is scrolled.
        if (place_.topRow >= 0 && place_.topRow <= last) {
            table_->scrollTo(model_.index(place_.topRow, 0), QAbstractItemView::PositionAtTop);
        }
        // Read back from the table, since a row near the end cannot be scrolled up to the top
        // edge.
        int top = TopRow();
        int visible = VisibleRows();
        // The old selection is kept only if it is on the page. With top 10 and 8 visible rows, row
        // 17 stays selected, while 18 is replaced by 10.
        bool onPage = place_.selectedRow >= top && place_.selectedRow < top + visible &&
                      place_.selectedRow <= last;
        if (!onPage) {
            place_.selectedRow = top;
        }
        if (place_.selectedRow >= 0) {
            table_->selectRow(place_.selectedRow);
            table_->setCurrentIndex(model_.index(place_.selectedRow, 0));
        }
        table_->setFocus();
    }

    QPushButton* AddButton(const std::string& label, const char* name, QHBoxLayout& row) {
        auto* button = new QPushButton(ToQString(label), this);
        button->setObjectName(name);
        // An auto-default button would take over Enter when focused; without it the button set as
        // default keeps it.
        button->setAutoDefault(false);
        row.addWidget(button);
        return button;
    }

    int TopRow() const {
        // rowAt() gives -1 when there is no row at the top edge, as in an empty list; that counts
        // as row 0.
        int row = table_->rowAt(0);
        return row < 0 ? 0 : row;
    }
    int VisibleRows() const {
        int height = table_->verticalHeader()->defaultSectionSize();
        // At least 1, so that the top row always counts as being on the page.
        return height > 0 ? std::max(1, table_->viewport()->height() / height) : 1;
    }
    int SelectedRow() const {
        QModelIndexList rows = table_->selectionModel()->selectedRows();
        // The value -1 stands for no selection, and the double-click handler tests for it.
        return rows.isEmpty() ? -1 : rows.front().row();
    }
    void ReadPlace() {
        place_.topRow = TopRow();
        place_.selectedRow = SelectedRow();
    }

    void Close(SiwakeListButton button) {
        ReadPlace();
        place_.viewMode = model_.ViewMode();
        button_ = button;
        // Calls done() directly, because reject() is overridden to come back here and would
        // recurse without end.
        done(button == SiwakeListButton::Kinyu ? QDialog::Accepted : QDialog::Rejected);
    }

    void ToggleView() {
        // The current position is saved first, so that Fill() shows the same rows in the other
        // view.
        ReadPlace();
        place_.viewMode = model_.ViewMode() == kSiwakeListViewSiwake ? kSiwakeListViewSetumei
                                                                     : kSiwakeListViewSiwake;
        Fill();
    }

    // The list takes the height below the buttons, less what would show part of a row.
    void TrimToWholeRows() {
        QMargins margins = layout()->contentsMargins();
        int available = height() - margins.top() - margins.bottom() -
                        buttons_->sizeHint().height() - layout()->spacing();
        int frame = 2 * table_->frameWidth();
        int header = table_->horizontalHeader()->sizeHint().height();
        int row = std::max(1, table_->verticalHeader()->defaultSectionSize());
        // With 300 pixels available, frame 2, header 24 and rows of 20, 274 / 20 gives 13 rows and
        // a height of 286. One row is kept even if there is no room.
        int rows = std::max(1, (available - frame - header) / row);
        table_->setFixedHeight(frame + header + rows * row);
    }

    // Name and item columns 3/16 of the width, the amount the rest; in the explanation view
    // the code 2/16 and the explanation the rest.
    void SizeColumns() {
        int width = table_->width() - 2 * 10 - table_->verticalScrollBar()->sizeHint().width() - 5;
        int unit = std::max(1, width / 16);
        bool siwakeView = model_.ViewMode() == kSiwakeListViewSiwake;
        // One column takes what the others leave, including the remainder of the division, so the
        // sum stays the full width. For 650 the unit is 40: five columns of 120 and an amount of
        // 50, or 120, 450 and 80 in the explanation view.
        std::vector<int> widths = siwakeView
                                      ? std::vector<int>{3 * unit,          3 * unit, 3 * unit,
                                                         width - 15 * unit, 3 * unit, 3 * unit}
                                      : std::vector<int>{3 * unit, width - 5 * unit, 2 * unit};
        QFontMetrics metrics(table_->font());
        int sample = metrics.horizontalAdvance(QString(kDashSample, '-'));
        for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
            table_->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
            // Scales the sample to the column: if 120 dashes measure 600 pixels, a column of 180
            // holds 36, less 2 gives 34. A very narrow column comes out negative, which is raised
            // to 0 below.
            int dashes = sample > 0
                             ? widths[static_cast<std::size_t>(column)] * kDashSample / sample - 2
                             : 0;
            model_.SetDashes(column, QString(std::max(0, dashes), '-'));
        }
        table_->viewport()->update();
    }

    SiwakeListModel model_;
    SiwakeListPlace place_;
    QTableView* table_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    SiwakeListButton button_ = SiwakeListButton::End;
    bool filled_ = false;
};

}  // namespace

// The place is written back however the window was closed, so the next opening can resume there
// even after 終了.
SiwakeListButton RunSiwakeListDialog(const SiwakeListRequest& request, SiwakeListPlace& place,
                                     QWidget* parent) {
    SiwakeListDialog dialog(request, place, parent);
    // The document window is the one that has the focus; the parent when none has.
    QWidget* over = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : parent;
    if (over != nullptr) {
        // A dialog is a window of its own and is positioned in screen coordinates, hence the
        // mapping.
        dialog.move(over->mapToGlobal(QPoint(0, kTopOffset)));
        dialog.resize(std::max(kMinWidth, over->width()),
                      std::max(kMinHeight, over->height() - kTopOffset));
    } else {
        dialog.resize(kMinWidth, kMinHeight * 2);
    }
    ExecModal(dialog);
    place = dialog.Place();
    return dialog.Button();
}

}  // namespace ledgora
