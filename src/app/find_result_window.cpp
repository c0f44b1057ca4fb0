// The result list over a model of found lines; its buttons reach the clipboard, export and print.
#include "app/find_result_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/found_line_model.h"
#include "app/qt_text.h"
#include "dic/book_settings.h"
#include "exchange/clipboard_lines.h"
#include "exchange/clipboard_transfer.h"
#include "exchange/export_command.h"
#include "platform/prompter.h"
#include "store/ledgora_doc.h"
#include "text/amount_text.h"
#include "text/group_digits.h"

namespace ledgora {
namespace {

// Column widths in average characters: dates, names, the amount and the book month.
constexpr int kColumnChars[kFoundColumnCount] = {11, 14, 14, 14, 14, 13, 8};

}  // namespace

// Builds the window empty; rows arrive with the first Search(). The model and the buttons get this
// window as parent at once, the table and the summary when the layout takes them, so Qt deletes
// them all with the window.
FindResultWindow::FindResultWindow(CLedgoraDoc& doc, FindResultServices services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      doc_(doc),
      services_(std::move(services)),
      model_(new FoundLineModel(doc.GetBook(), this)),
      table_(new QTableView),
      summary_(new QLabel) {
    setObjectName("findResult");
    setWindowTitle(ToQString("仕訳の検索結果 - "_j + doc.GetTitle()));
    table_->setObjectName("foundLines");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on a column heading now calls the model's sort().
    table_->setSortingEnabled(true);
    table_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Fixed row heights and column widths, so the view never asks for rows it does not show.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->hide();
    int charWidth = table_->fontMetrics().averageCharWidth();
    for (int column = 0; column < kFoundColumnCount; ++column) {
        // The 8 pixels are room beyond the text: with an average character of 7 pixels, the first
        // column is 11 * 7 + 8 = 85 wide.
        table_->setColumnWidth(column, kColumnChars[column] * charWidth + 8);
    }
    summary_->setObjectName("summary");
    // Activation passes an index, but ShowCurrent reads the table's current one, so the same
    // method also serves the button.
    connect(table_, &QTableView::activated, this, &FindResultWindow::ShowCurrent);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FindResultWindow::UpdateButtons);
    // Works only while the table itself has the focus.
    auto* copy = new QShortcut(QKeySequence::Copy, table_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &FindResultWindow::CopySelected);

    auto* buttons = new QHBoxLayout;
    AddButton("showLine", "記入画面に表示", &FindResultWindow::ShowCurrent);
    copySelected_ = AddButton("copySelected", "選択行をコピー", &FindResultWindow::CopySelected);
    AddButton("copyAll", "全てコピー", &FindResultWindow::CopyAll);
    AddButton("exportCsv", "CSVエクスポート...", &FindResultWindow::Export);
    AddButton("print", "印刷...", &FindResultWindow::Print);
    AddButton("preview", "印刷プレビュー", &FindResultWindow::Preview);
    AddButton("close", "閉じる", &FindResultWindow::CloseWindow);
    // Children are listed in the order they were created, so the order of the AddButton calls is
    // the order on screen. The table is not yet a child of the window here.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(summary_);
    layout->addLayout(buttons);
    // The columns add up to 88 characters plus 7 * 8 pixels, so 112 characters leave space for the
    // scroll bar and frame. The height is that of 30 rows, part of which goes to the header,
    // summary and buttons.
    resize(112 * charWidth, 30 * table_->verticalHeader()->defaultSectionSize());
}

FindResultWindow::~FindResultWindow() = default;

// The lambda drops the checked flag that clicked carries, which lets every button run a plain
// method without arguments.
QPushButton* FindResultWindow::AddButton(const char* name, const char* caption,
                                         void (FindResultWindow::*run)()) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
    return button;
}

// The found lines behind the view, not to be confused with Table(), which returns the view widget.
const FoundLineTable& FindResultWindow::Table_() const {
    return model_->Table();
}

// The model reset clears the current row and the selection, so the first row is made current
// again, if there is one. The reset sends no selectionChanged, hence the explicit UpdateButtons at
// the end.
void FindResultWindow::Search(const LineSearchConditions& conditions) {
    model_->Search(conditions);
    table_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    if (model_->rowCount() > 0) {
        table_->setCurrentIndex(model_->index(0, 0));
    }
    UpdateSummary();
    UpdateButtons();
}

// Keeps the user's place across the model reset. The current line is looked up by value, since its
// row number may have changed. If it is gone, the same row number is used, limited to the last
// row: with row 5 current and 4 rows left, row 3 is chosen. With no current row before, or no rows
// now, the result is -1 and nothing is made current.
void FindResultWindow::BooksChanged() {
    QModelIndex current = table_->currentIndex();
    std::optional<FoundLine> kept;
    if (current.isValid()) {
        // A copy, taken before Refresh() runs the search again.
        kept = Table_().RowAt(current.row());
    }
    model_->Refresh();
    const std::vector<FoundLine>& rows = Table_().Rows();
    auto found = kept ? std::find(rows.begin(), rows.end(), *kept) : rows.end();
    int row = found != rows.end() ? static_cast<int>(found - rows.begin())
                                  : std::min(current.row(), model_->rowCount() - 1);
    if (row >= 0) {
        table_->setCurrentIndex(model_->index(row, std::max(current.column(), 0)));
    }
    UpdateSummary();
    UpdateButtons();
}

// Count and total cover the whole list, whatever is selected.
void FindResultWindow::UpdateSummary() {
    summary_->setText(ToQString(std::to_string(Table_().RowCount()) + "件　合計 "_j +
                                GroupDigits(AmountText(Table_().Total()))));
}

void FindResultWindow::UpdateButtons() {
    copySelected_->setEnabled(table_->selectionModel()->hasSelection());
}

// Selection ranges come in the order they were made and may share rows. Sorting and removing
// repeats gives list order with each line once: row 7 picked first and rows 2 to 3 after it yield
// 2, 3, 7.
std::vector<FoundLine> FindResultWindow::SelectedLines() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : table_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<FoundLine> lines;
    for (int row : rows) {
        lines.push_back(Table_().RowAt(row));
    }
    return lines;
}

// The separator is read from the book's dictionary on each copy, so a changed setting takes effect
// with the next one.
void FindResultWindow::CopyRows(const std::vector<FoundLine>& rows) {
    const Book& book = doc_.GetBook();
    std::string text = FoundLinesClipboardText(book, rows, ClipboardSeparator(book.GetDic()));
    PutOnClipboard(services_.clipboard, text, services_.prompter);
}

void FindResultWindow::CopySelected() {
    // The button is disabled without a selection, but the copy shortcut still gets here.
    if (!table_->selectionModel()->hasSelection()) {
        services_.prompter.Notice("コピーする行を選んでください。"_j);
        return;
    }
    CopyRows(SelectedLines());
}

void FindResultWindow::CopyAll() {
    CopyRows(Table_().Rows());
}

void FindResultWindow::Export() {
    ExportForm form =
        ExportFormOfSetting(BookSettings(doc_.GetBook().GetDic()).Get(Setting::SuitotyoForm));
    RunFoundLinesExport(doc_, Table_().Rows(), form, services_.dialogs, services_.prompter);
}

// Uses the current row, not the selection, so it shows one line even when several are selected.
// The conditions go along with the line to the show service.
void FindResultWindow::ShowCurrent() {
    QModelIndex current = table_->currentIndex();
    if (!current.isValid()) {
        services_.prompter.Notice("表示する行を選んでください。"_j);
        return;
    }
    services_.show(Table_().RowAt(current.row()), Table_().Conditions());
}

}  // namespace ledgora
