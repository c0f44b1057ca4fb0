// The import window's actions: saved formats, the counter-side rules and 取り込む.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/import_lines_model.h"
#include "app/import_rows_model.h"
#include "app/import_window.h"
#include "app/savable_text.h"
#include "import/counter_rules.h"
#include "import/import_commit.h"
#include "platform/prompter.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

// Loads saved column formats into the import window, edits the rules that choose the counter side,
// and writes the planned lines into the book. A saved format reads the file's bytes again, and
// changed rules are stored in the book's dictionary; both end in Replan, so the lines on show
// follow the new choice. Commit takes the lines of lines_ as they stand, puts them through a chain
// of refusals and only then changes the book. Texts are UTF-8 in the widgets and code page 932 in
// the rules, and are converted at the table's edge.
QString Text(const std::string& cp932) {
    return QString::fromStdString(ToUtf8(cp932));
}

// The order must be that of CounterRule::Match, because the combo box index is cast to the enum
// and back.
const char* const kMatches[] = {"含む", "で始まる", "と等しい"};

void AddRuleRow(QTableWidget& table, const CounterRule& rule) {
    int row = table.rowCount();
    table.insertRow(row);
    auto* match = new QComboBox;
    for (const char* text : kMatches) {
        match->addItem(QString::fromUtf8(text));
    }
    match->setCurrentIndex(static_cast<int>(rule.match));
    table.setCellWidget(row, 0, match);
    // All three items are made even for an empty rule, since SwapRuleRows and RulesOfTable use
    // item() without a null check.
    table.setItem(row, 1, new QTableWidgetItem(Text(rule.pattern)));
    table.setItem(row, 2, new QTableWidgetItem(Text(rule.kamoku)));
    table.setItem(row, 3, new QTableWidgetItem(Text(rule.tekiyo)));
}

// Swaps two rows' texts and match choices.
void SwapRuleRows(QTableWidget& table, int first, int second) {
    // Column 0 holds the combo box from AddRuleRow, which is what makes this cast valid.
    auto* firstMatch = static_cast<QComboBox*>(table.cellWidget(first, 0));
    auto* secondMatch = static_cast<QComboBox*>(table.cellWidget(second, 0));
    int match = firstMatch->currentIndex();
    firstMatch->setCurrentIndex(secondMatch->currentIndex());
    secondMatch->setCurrentIndex(match);
    for (int column = 1; column < 4; ++column) {
        QString text = table.item(first, column)->text();
        table.item(first, column)->setText(table.item(second, column)->text());
        table.item(second, column)->setText(text);
    }
}

// The rules of the table, or nothing after the refusal of a character a file cannot hold.
std::optional<std::vector<CounterRule>> RulesOfTable(QTableWidget& table, Prompter& prompter) {
    std::vector<CounterRule> rules;
    for (int row = 0; row < table.rowCount(); ++row) {
        CounterRule rule;
        rule.match = static_cast<CounterRule::Match>(
            static_cast<QComboBox*>(table.cellWidget(row, 0))->currentIndex());
        std::string* fields[] = {&rule.pattern, &rule.kamoku, &rule.tekiyo};
        for (int column = 1; column < 4; ++column) {
            QString text = table.item(row, column)->text().trimmed();
            // The check comes before the conversion to code page 932. The first bad cell becomes
            // the current one and no rules are returned, so EditRules keeps its dialog open for
            // the correction.
            if (std::optional<QString> bad = FirstUnsavableCharacter(text)) {
                prompter.Notice(FromUtf8(UnsavableCharacterMessage(*bad).toStdString()));
                table.setCurrentCell(row, column);
                return std::nullopt;
            }
            *fields[column - 1] = FromUtf8(text.toStdString());
        }
        // A row without a pattern is dropped, even when its 科目 or 摘要 is filled in.
        if (!rule.pattern.empty()) {
            rules.push_back(rule);
        }
    }
    return rules;
}

}  // namespace

// Entry 0 of the list is no saved format, so entry n stands for saved_[n - 1]. With three formats,
// 1 to 3 are taken, while 0, 4 and the -1 of an empty selection do nothing.
void ImportWindow::ChooseSavedFormat(int index) {
    if (index <= 0 || static_cast<std::size_t>(index) > saved_.size()) {
        return;
    }
    StatementFormat format = saved_[static_cast<std::size_t>(index) - 1].format;
    // The year comes from the window, not from the saved format.
    format.defaultYear = year_->value();
    source_ = LoadStatement(bytes_, format);
    // The controls are set from the format LoadStatement gave back, not from the one passed in.
    // The rows model, the roles and the plan follow, since they build on the new source_.
    ApplyFormat(source_.format);
    rows_->SetRows(&source_.table);
    ShowRoles();
    Replan();
}

void ImportWindow::SaveFormatAs() {
    std::string name = formatName_->text().trimmed().toStdString();
    if (name.empty()) {
        services_.prompter.Notice("形式の名前を入れてください。"_j);
        formatName_->setFocus();
        return;
    }
    StatementFormat format = source_.format;
    // Of the controls only the account is taken here; the rest is the format the file was last
    // read with.
    format.account = FormatOfControls().account;
    SaveFormat(services_.settings, {name, HeaderOfTable(source_.table, format.skipRows), format});
    // Read back before the list is filled, so that saved_ and the list's entries keep the same
    // order for ChooseSavedFormat.
    saved_ = ReadSavedFormats(services_.settings);
    updating_ = true;
    FillSavedFormats();
    savedFormat_->setCurrentText(QString::fromStdString(name));
    updating_ = false;
}

// The table is a working copy: the book's rules stay untouched until the dialog is accepted, and
// Cancel leaves no trace.
void ImportWindow::EditRules() {
    QDialog dialog(this);
    dialog.setObjectName("ImportRulesDialog");
    dialog.setWindowTitle(QString::fromUtf8("相手科目の規則"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(0, 4);
    table->setObjectName("rules");
    table->setHorizontalHeaderLabels({QString::fromUtf8("条件"), QString::fromUtf8("明細の文字"),
                                      QString::fromUtf8("科目"), QString::fromUtf8("摘要")});
    for (const CounterRule& rule : ReadCounterRules(doc_.GetBook().GetDic())) {
        AddRuleRow(*table, rule);
    }
    layout->addWidget(table);
    auto* row = new QHBoxLayout;
    auto button = [&](const char* name, const char* text, auto action) {
        auto* pushButton = new QPushButton(QString::fromUtf8(text));
        pushButton->setObjectName(name);
        // Push buttons in a dialog are auto-default in Qt; without this the Enter key could press
        // one of them instead of OK.
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, &dialog, action);
        row->addWidget(pushButton);
    };
    button("addRule", "追加", [table] { AddRuleRow(*table, {}); });
    button("removeRule", "削除", [table] {
        if (table->currentRow() >= 0) {
            table->removeRow(table->currentRow());
        }
    });
    button("ruleUp", "上へ", [table] {
        int current = table->currentRow();
        if (current > 0) {
            SwapRuleRows(*table, current, current - 1);
            // The selection moves with the rule, so repeated clicks carry the same rule further.
            table->setCurrentCell(current - 1, table->currentColumn());
        }
    });
    button("ruleDown", "下へ", [table] {
        int current = table->currentRow();
        if (current >= 0 && current + 1 < table->rowCount()) {
            SwapRuleRows(*table, current, current + 1);
            table->setCurrentCell(current + 1, table->currentColumn());
        }
    });
    layout->addLayout(row);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(box);
    std::vector<CounterRule> rules;
    // The rules are copied out before accept(), as exec() returns after it and the code below
    // reads them. After a refusal neither happens.
    connect(box, &QDialogButtonBox::accepted, &dialog, [&] {
        if (std::optional<std::vector<CounterRule>> read =
                RulesOfTable(*table, services_.prompter)) {
            rules = *read;
            dialog.accept();
        }
    });
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(640, 360);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    WriteCounterRules(doc_.GetBook().GetDic(), rules);
    doc_.SetModifiedFlag(true);
    // The planned lines were made under the old rules and are made again.
    Replan();
}

void ImportWindow::Commit() {
    Book& book = doc_.GetBook();
    std::vector<ImportLine>& lines = lines_->Lines();
    // A kamoku_ of 0 means no account is set, which only a journal format may leave so. The notice
    // repeats the text already standing in message_.
    if (!source_.error.empty() || (kamoku_ == 0 && !source_.format.journal)) {
        services_.prompter.Notice(FromUtf8(message_->text().toStdString()));
        return;
    }
    // An empty string means no refusal. The check runs before the undo step opens, so a refused
    // import leaves the book unchanged.
    if (std::string refusal = CommitRefusal(book, lines, 0); !refusal.empty()) {
        services_.prompter.Notice(refusal);
        return;
    }
    if (SummaryOf(lines).imported == 0) {
        services_.prompter.Notice("取り込む行がありません。"_j);
        return;
    }
    {
        EditStep step(doc_, "明細の取り込み"_j);  // the whole import is one undo step
        CommitImport(book, lines, 0, services_.prompter);
    }
    // The undo step has ended with the block above before the document's windows are told. An
    // empty std::function would throw when called.
    if (services_.imported) {
        services_.imported();
    }
    accept();
}

}  // namespace ledgora
