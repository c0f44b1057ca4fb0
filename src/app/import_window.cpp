// The import window: the controls of the file's format, the raw rows, the lines and 取り込む.
#include "app/import_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "app/import_lines_model.h"
#include "app/import_rows_model.h"
#include "app/import_unknown_names.h"
#include "dic/dic.h"
#include "import/import_balance.h"
#include "import/import_commit.h"
#include "import/import_plan.h"
#include "store/ledgora_doc.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/group_digits.h"

namespace ledgora {
namespace {

QString Text(const std::string& cp932) {
    return QString::fromStdString(ToUtf8(cp932));
}

QComboBox* Combo(const char* name, std::initializer_list<const char*> items) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (const char* item : items) {
        combo->addItem(QString::fromUtf8(item));
    }
    return combo;
}

QSpinBox* Spin(const char* name, int low, int high) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(low, high);
    return spin;
}

// In the order of the delimiter box, whose index picks the character: index 2 is the tab. The 0 in
// front stands for 自動.
constexpr char kDelimiters[] = {0, ',', '\t', ';'};

// The statement roles a column can take, in the order of its list.
constexpr ColumnRole kStatementRoles[] = {ColumnRole::Ignore,  ColumnRole::Date, ColumnRole::Text,
                                          ColumnRole::Out,     ColumnRole::In,   ColumnRole::Amount,
                                          ColumnRole::Balance, ColumnRole::Memo};
// As with the statement roles, the position here is the index in a column's role box. ShowRoles
// fills the boxes from this list and Reread translates them back, so both must choose the same
// one.
constexpr ColumnRole kJournalRoles[] = {ColumnRole::Ignore,       ColumnRole::Date,
                                        ColumnRole::DebitKamoku,  ColumnRole::DebitTekiyo,
                                        ColumnRole::CreditKamoku, ColumnRole::CreditTekiyo,
                                        ColumnRole::Amount};

QString AmountOf(double amount) {
    return Text(GroupDigits(AmountText(amount)));
}

}  // namespace

// Keeps the file's bytes so that a change of encoding or delimiter can parse them again without
// opening the file. The order of the body matters: the models exist before the views that take
// them, the saved formats are read before they are listed, and Reload comes after all the controls
// it reads and fills.
ImportWindow::ImportWindow(CLedgoraDoc& doc, ImportWindowServices services, const QString& fileName,
                           std::string bytes, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      services_(std::move(services)),
      bytes_(std::make_shared<const std::string>(std::move(bytes))) {
    setObjectName("ImportWindow");
    setWindowTitle(QString::fromUtf8("明細の取り込み"));
    rows_ = new ImportRowsModel(this);
    lines_ = new ImportLinesModel(doc_.GetBook(), this);
    BuildControls(fileName);
    saved_ = ReadSavedFormats(services_.settings);
    FillSavedFormats();
    Reload();
    connect(lines_, &ImportLinesModel::LinesEdited, this, &ImportWindow::ShowSummary);
    resize(1100, 760);
}

ImportWindow::~ImportWindow() = default;

void ImportWindow::BuildControls(const QString& fileName) {
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(QString::fromUtf8("ファイル: ") + fileName);
    file->setObjectName("fileName");
    layout->addWidget(file);
    layout->addWidget(BuildFormRow());
    auto* roles = new QWidget;
    roleRow_ = new QHBoxLayout(roles);
    roleRow_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(roles);
    rowsView_ = new QTableView;
    rowsView_->setObjectName("rawRows");
    rowsView_->setModel(rows_);
    layout->addWidget(rowsView_, 1);
    message_ = new QLabel;
    message_->setObjectName("message");
    layout->addWidget(message_);
    unknown_ = new UnknownNamesTable(doc_.GetBook());
    unknown_->setMaximumHeight(140);
    // Each change of a choice makes a new plan, which also refreshes the line table and the
    // summary.
    connect(unknown_, &UnknownNamesTable::ChoicesChanged, this, &ImportWindow::Replan);
    // A refusal changes no choice and so causes no plan; its message stands until the next Replan
    // writes the label.
    connect(unknown_, &UnknownNamesTable::MappingRefused, this,
            [this](const std::string& message) { message_->setText(Text(message)); });
    layout->addWidget(unknown_);
    linesView_ = new QTableView;
    linesView_->setObjectName("lines");
    linesView_->setModel(lines_);
    linesView_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(linesView_, 2);
    balance_ = new QLabel;
    balance_->setObjectName("balance");
    summary_ = new QLabel;
    summary_->setObjectName("summary");
    layout->addWidget(balance_);
    layout->addWidget(summary_);
    layout->addWidget(BuildButtonRow());
}

QWidget* ImportWindow::BuildFormRow() {
    auto* row = new QWidget;
    auto* grid = new QHBoxLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* left = new QFormLayout;
    accountForm_ = left;
    auto* right = new QFormLayout;
    // The entries of this box and of the order box must follow the values of their enums, because
    // FormatOfControls casts the index straight to the enum.
    encoding_ = Combo("encoding", {"自動", "UTF-8", "シフトJIS"});
    delimiter_ = Combo("delimiter", {"自動", "カンマ", "タブ", "セミコロン"});
    kind_ = Combo("kind", {"銀行・カードの明細", "仕訳"});
    account_ = new QComboBox;
    account_->setObjectName("account");
    account_->setEditable(true);
    order_ = Combo("order", {"自動", "古い順", "新しい順"});
    skip_ = Spin("skipRows", 0, 1000000);
    year_ = Spin("year", 1, 9999);
    year_->setValue(services_.defaultYear);
    savedFormat_ = new QComboBox;
    savedFormat_->setObjectName("savedFormat");
    left->addRow(QString::fromUtf8("文字コード"), encoding_);
    left->addRow(QString::fromUtf8("区切り"), delimiter_);
    left->addRow(QString::fromUtf8("種類"), kind_);
    left->addRow(QString::fromUtf8("明細の科目"), account_);
    right->addRow(QString::fromUtf8("読み飛ばす行"), skip_);
    right->addRow(QString::fromUtf8("並び"), order_);
    right->addRow(QString::fromUtf8("月日だけの日付の年"), year_);
    right->addRow(QString::fromUtf8("保存した形式"), savedFormat_);
    grid->addLayout(left);
    grid->addLayout(right);
    // The accounts and the year are filled in before the signals are connected. Their change
    // signals also fire for values set from code and would start Replan or Reread here, before the
    // unknown names table and the labels have been created.
    FillAccounts();
    // Encoding, delimiter and kind change how the bytes are split or which roles exist, so they
    // need a full reload. Order, skipped rows and year just need the rows read again, and the
    // account only a new plan.
    for (QComboBox* combo : {encoding_, delimiter_, kind_}) {
        connect(combo, &QComboBox::activated, this, &ImportWindow::Reload);
    }
    connect(order_, &QComboBox::activated, this, &ImportWindow::Reread);
    connect(account_, &QComboBox::currentTextChanged, this, &ImportWindow::Replan);
    connect(skip_, &QSpinBox::valueChanged, this, &ImportWindow::Reread);
    connect(year_, &QSpinBox::valueChanged, this, &ImportWindow::Reread);
    connect(savedFormat_, &QComboBox::activated, this, &ImportWindow::ChooseSavedFormat);
    return row;
}

QWidget* ImportWindow::BuildButtonRow() {
    auto* row = new QWidget;
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, const char* text, auto slot) {
        auto* pushButton = new QPushButton(QString::fromUtf8(text));
        pushButton->setObjectName(name);
        // Buttons in a dialog are auto-default unless told otherwise, so Enter pressed in a text
        // field could trigger one of them.
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, slot);
        buttons->addWidget(pushButton);
        return pushButton;
    };
    button("rulesButton", "規則...", &ImportWindow::EditRules);
    button("excludeErrors", "エラーの行を除く", [this] { lines_->ExcludeErrors(); });
    formatName_ = new QLineEdit;
    formatName_->setObjectName("formatName");
    formatName_->setPlaceholderText(QString::fromUtf8("形式の名前"));
    buttons->addWidget(formatName_);
    button("saveFormat", "形式を保存", &ImportWindow::SaveFormatAs);
    buttons->addStretch(1);
    button("importButton", "取り込む", &ImportWindow::Commit);
    button("cancelButton", "キャンセル", &ImportWindow::reject);
    return row;
}

void ImportWindow::FillAccounts() {
    const Dic& dic = doc_.GetBook().GetDic();
    // Skips the codes below the first user code, and the test below leaves out entries whose class
    // lies outside asset to expense, since a statement's account must be one of those.
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        int dicClass = dic.GetAtSignedClassByCode(code);
        if (dicClass >= kClassAsset && dicClass <= kClassExpense) {
            account_->addItem(Text(dic.GetAtStringByCode(code)));
        }
    }
    // The box is editable, so this text stands even when the dictionary has no such account.
    account_->setCurrentText(QString::fromUtf8("普通預金"));
}

// The entry for no format takes index 0, so saved_[i] stands at index i + 1. Reload reads an index
// of 0 or less as no format chosen.
void ImportWindow::FillSavedFormats() {
    savedFormat_->clear();
    savedFormat_->addItem(QString::fromUtf8("（なし）"));
    for (const SavedFormat& saved : saved_) {
        savedFormat_->addItem(QString::fromStdString(saved.name));
    }
}

// Collects what the form shows. The column roles are not among it: Reload has them worked out
// afresh, and Reread takes them from the role boxes.
StatementFormat ImportWindow::FormatOfControls() const {
    StatementFormat format;
    format.encoding = static_cast<StatementEncoding>(encoding_->currentIndex());
    format.delimiter = kDelimiters[delimiter_->currentIndex()];
    format.journal = kind_->currentIndex() == 1;
    format.account = FromUtf8(account_->currentText().toStdString());
    format.order = static_cast<RowOrder>(order_->currentIndex());
    format.skipRows = skip_->value();
    format.defaultYear = year_->value();
    return format;
}

// Shows a format in the controls without reacting to them: updating_ makes Reload, Reread and
// Replan return at once. An empty account leaves the present one, and the year is left alone. The
// flag ends up off whatever it was before, so a caller that needs it must set it again after this
// call.
void ImportWindow::ApplyFormat(const StatementFormat& format) {
    updating_ = true;
    encoding_->setCurrentIndex(static_cast<int>(format.encoding));
    auto delimiter = std::find(std::begin(kDelimiters), std::end(kDelimiters), format.delimiter);
    // A delimiter the box does not offer is shown as 自動; a tab gives index 2.
    delimiter_->setCurrentIndex(delimiter == std::end(kDelimiters)
                                    ? 0
                                    : static_cast<int>(delimiter - std::begin(kDelimiters)));
    kind_->setCurrentIndex(format.journal ? 1 : 0);
    if (!format.account.empty()) {
        account_->setCurrentText(Text(format.account));
    }
    order_->setCurrentIndex(static_cast<int>(format.order));
    // The box starts at 0, so a negative count, which leaves the number of rows open, is shown as
    // 0.
    skip_->setValue(std::max(format.skipRows, 0));
    updating_ = false;
}

// Parses the bytes anew and refreshes everything that depends on them: the controls, the raw rows,
// the role boxes and the plan. This is the path for changes that make the present table invalid;
// Reread handles the lighter ones.
void ImportWindow::Reload() {
    if (updating_) {
        return;
    }
    StatementFormat format = FormatOfControls();
    // The skip count of -1 and the empty roles leave both to be settled by the load. What it
    // settles on comes back in source_.format and is shown further down.
    format.skipRows = -1;
    format.roles.clear();
    // The file's first reading takes its kind from the file: a journal opens as one.
    source_ =
        detectKind_ ? LoadStatementOfDetectedKind(bytes_, format) : LoadStatement(bytes_, format);
    // Detection is for the first reading alone. Later the kind box decides, or the user could not
    // switch a file to the other kind.
    detectKind_ = false;
    // A header is matched against the saved formats only while none is selected. Once a match has
    // been selected below, later reloads go by the controls, so the user's changes to encoding or
    // delimiter are not replaced by the saved values.
    if (source_.error.empty() && savedFormat_->currentIndex() <= 0) {
        if (std::optional<SavedFormat> saved = FormatForTable(saved_, source_.table)) {
            // The file's header names a saved format: read the file as that format says.
            format = saved->format;
            // The year comes from the form and not from the saved format, as it belongs to the
            // file at hand.
            format.defaultYear = year_->value();
            source_ = LoadStatement(bytes_, format);
            ApplyFormat(source_.format);
            updating_ = true;
            savedFormat_->setCurrentText(QString::fromStdString(saved->name));
            updating_ = false;
        }
    }
    // Setting the skip count fires valueChanged. Unguarded, it would run Reread while the role
    // boxes still belong to the previous table.
    updating_ = true;
    kind_->setCurrentIndex(source_.format.journal ? 1 : 0);
    skip_->setValue(std::max(source_.format.skipRows, 0));
    updating_ = false;
    // A journal names both sides of each line itself: it has no account of its own.
    accountForm_->setRowVisible(account_, !source_.format.journal);
    // The model holds a pointer to this table, whose address stays the same across loads, so it
    // must be told again after each one to drop its old row and column counts.
    rows_->SetRows(&source_.table);
    ShowRoles();
    Replan();
}

// Interprets the table already parsed with the current order, skip count, year and roles, then
// plans again. Encoding, delimiter and kind stay as loaded; they go through Reload.
void ImportWindow::Reread() {
    if (updating_) {
        return;
    }
    StatementFormat format = FormatOfControls();
    source_.format.order = format.order;
    source_.format.skipRows = format.skipRows;
    source_.format.defaultYear = format.defaultYear;
    for (std::size_t column = 0; column < roles_.size(); ++column) {
        const ColumnRole* list = source_.format.journal ? kJournalRoles : kStatementRoles;
        // Guards against more boxes than roles. A box's index is translated through the list of
        // the loaded kind, the one ShowRoles filled it from.
        if (column < source_.format.roles.size()) {
            source_.format.roles[column] = list[roles_[column]->currentIndex()];
        }
    }
    // With no parsed rows there is nothing to read again, but the plan below still runs and shows
    // the load's error.
    if (source_.table.RowCount() > 0) {
        RereadStatementRows(source_);
    }
    Replan();
}

// Rebuilds one box for each column's role. It deletes the old boxes outright, so it must not be
// called from Reread, which runs inside the signal of one of them.
void ImportWindow::ShowRoles() {
    for (QComboBox* combo : roles_) {
        delete combo;
    }
    roles_.clear();
    bool journal = source_.format.journal;
    std::size_t count = journal ? std::size(kJournalRoles) : std::size(kStatementRoles);
    const ColumnRole* list = journal ? kJournalRoles : kStatementRoles;
    for (std::size_t column = 0; column < source_.format.roles.size(); ++column) {
        auto* combo = new QComboBox;
        combo->setObjectName(QString("role%1").arg(column + 1));
        for (std::size_t index = 0; index < count; ++index) {
            combo->addItem(QString::number(column + 1) + ": " +
                           Text(ColumnRoleCaption(list[index])));
            // A role missing from this kind's list leaves the box at its first entry, Ignore.
            if (list[index] == source_.format.roles[column]) {
                combo->setCurrentIndex(static_cast<int>(index));
            }
        }
        connect(combo, &QComboBox::activated, this, &ImportWindow::Reread);
        roleRow_->addWidget(combo);
        roles_.push_back(combo);
    }
}

// Makes the lines again from the rows read, the book and the user's choices. The new lines replace
// the table's, so ticks and edits made there are lost. After a failed load the plan stays empty,
// which clears the table and shows the load's error.
void ImportWindow::Replan() {
    if (updating_) {
        return;
    }
    const Book& book = doc_.GetBook();
    ImportPlan plan;
    if (source_.error.empty()) {
        plan = source_.format.journal
                   ? PlanJournalImport(book, source_.rows, unknown_->KamokuChoices(),
                                       unknown_->TekiyoChoices(), unknown_->Registrations())
                   : PlanStatementImport(book, source_.rows, FormatOfControls());
    }
    unknown_->ShowNames(plan);
    // Kept for ShowSummary, which also runs after edits in the line table, when the plan is gone.
    kamoku_ = plan.kamoku;
    message_->setText(Text(!source_.error.empty() ? source_.error : plan.error));
    // The lines and the texts they view are handed over together and last, after the names and the
    // error have been read from the plan.
    lines_->SetLines(std::move(plan.lines), plan.kamoku, std::move(plan.texts));
    ShowSummary();
}

// Recounts from the lines as they now stand, ticks and edits included. It runs after each plan and
// on each LinesEdited.
void ImportWindow::ShowSummary() {
    ImportSummary summary = SummaryOf(lines_->Lines());
    int errors = 0;
    for (const ImportLine& line : lines_->Lines()) {
        // Unticked error lines are left out of the count, so 除く brings it down to 0.
        errors += !line.excluded && line.state == ImportState::Error;
    }
    summary_->setText(QString::fromUtf8("新規 %1件　重複 %2件　要確認 %3件　エラー %4件")
                          .arg(summary.imported - summary.unassigned)
                          .arg(summary.duplicates)
                          .arg(summary.unassigned)
                          .arg(errors));
    BalanceCheck check = CheckBalance(doc_.GetBook(), kamoku_, lines_->Lines(), 0);
    // Without a balance to compare, the label is emptied so that figures from an earlier plan do
    // not stay on screen.
    balance_->setText(check.shown
                          ? QString::fromUtf8("明細の残高 %1　取り込み後の帳簿の残高 %2　差額 %3")
                                .arg(AmountOf(check.statement), AmountOf(check.book),
                                     AmountOf(check.Difference()))
                          : QString());
}

}  // namespace ledgora
