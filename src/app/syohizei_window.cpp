// The report's rows in a two-column table, rebuilt for the fiscal year the buttons step to.
#include "app/syohizei_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "store/book.h"
#include "tax/syohizei_report.h"
#include "tax/syohizei_step.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/group_digits.h"

namespace ledgora {
namespace {

// Shows the consumption tax report of one fiscal year in a modal dialog and steps to the
// neighbouring years. The constructor builds the widgets and fills them once; after that a step
// replaces the period and fills the same table again from a newly built report. The book is held
// by reference and must outlive the window.
class SyohizeiWindow {
public:
    SyohizeiWindow(const Book& book, const SyukeiPeriod& period, QWidget* parent)
        : book_(book), period_(period), dialog_(parent) {
        dialog_.setObjectName("syohizeiWindow");
        dialog_.setWindowTitle(ToQString(SyohizeiReportTitle()));
        auto* layout = new QVBoxLayout(&dialog_);
        heading_ = new QLabel(&dialog_);
        heading_->setObjectName("heading");
        layout->addWidget(heading_);
        table_ = new QTableWidget(0, 2, &dialog_);
        table_->setObjectName("rows");
        table_->setHorizontalHeaderLabels({ToQString("区分"_j), ToQString("金額"_j)});
        table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        layout->addWidget(table_);
        // Buttons() must come before Fill(), which enables or disables prev_ and next_ and would
        // otherwise follow null pointers.
        layout->addLayout(Buttons());
        dialog_.resize(560, 640);
        Fill();
    }

    void Run() { dialog_.exec(); }

private:
    // The layout has no parent until the constructor adds it to the dialog's layout, which then
    // owns it. The buttons belong to the dialog from the start.
    QHBoxLayout* Buttons() {
        auto* row = new QHBoxLayout;
        prev_ = new QPushButton(ToQString("前期"_j), &dialog_);
        prev_->setObjectName("prev");
        next_ = new QPushButton(ToQString("翌期"_j), &dialog_);
        next_->setObjectName("next");
        auto* close = new QPushButton(ToQString("閉じる"_j), &dialog_);
        QObject::connect(prev_, &QPushButton::clicked, [this] { Step(-1); });
        QObject::connect(next_, &QPushButton::clicked, [this] { Step(1); });
        QObject::connect(close, &QPushButton::clicked, &dialog_, &QDialog::accept);
        row->addWidget(prev_);
        row->addWidget(next_);
        row->addStretch();
        row->addWidget(close);
        return row;
    }

    // When there is no period in that direction, the current one and its table stay as they are.
    void Step(int step) {
        if (std::optional<SyukeiPeriod> period = StepSyohizeiPeriod(book_, period_, step)) {
            period_ = *period;
            Fill();
        }
    }

    void Fill() {
        SyohizeiReport report =
            BuildSyohizeiReport(book_, period_, ReadSyohizeiSettings(book_.GetDic()));
        heading_->setText(ToQString(report.periodText + "  " + report.hosikiText));
        // Shrinking the count drops surplus rows, and setItem deletes the item it replaces, so
        // refilling leaves nothing behind: from 12 rows to 9, the last 3 go and the other 9 are
        // replaced.
        table_->setRowCount(static_cast<int>(report.rows.size()));
        for (int index = 0; index < static_cast<int>(report.rows.size()); ++index) {
            const SyohizeiRow& row = report.rows[index];
            table_->setItem(index, 0, new QTableWidgetItem(ToQString(row.label)));
            // A row without an amount still gets an empty item, or the previous year's figure
            // would remain in the cell.
            auto* amount = new QTableWidgetItem(
                row.hasAmount ? ToQString(GroupDigits(AmountText(row.amount))) : QString());
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(index, 1, amount);
        }
        // These are trial steps: only the existence of a result is used, and period_ does not
        // move. They run after each fill because the answer depends on the period now shown.
        prev_->setEnabled(StepSyohizeiPeriod(book_, period_, -1).has_value());
        next_->setEnabled(StepSyohizeiPeriod(book_, period_, 1).has_value());
    }

    const Book& book_;
    SyukeiPeriod period_;
    QDialog dialog_;
    // Owned by dialog_, like the table and the buttons below; the pointers are kept for refilling.
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace

void RunSyohizeiWindow(const Book& book, int year, int month, QWidget* parent) {
    SyohizeiWindow window(book, SyohizeiPeriod(book.GetDic(), year, month), parent);
    window.Run();
}

}  // namespace ledgora
