// The import window's line table: states, dates, both sides, amounts and the reasons.
#include "app/import_lines_model.h"

#include "import/import_names.h"
#include "import/import_plan.h"
#include "store/book.h"
#include "store/line_record.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/group_digits.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

// The line's column of the book (1, 2, 4 or 5) for a column of the table.
int BookColumnOf(int column) {
    // The argument must be one of the four side columns: the default returns the credit
    // description's column for kCreditTekiyo and for whatever else comes in. The result is
    // compared with NewName::column, which counts in the book's columns and not in this table's.
    switch (column) {
        case ImportLinesModel::kDebitKamoku:
            return kColDebitKamoku;
        case ImportLinesModel::kDebitTekiyo:
            return kColDebitTekiyo;
        case ImportLinesModel::kCreditKamoku:
            return kColCreditKamoku;
        default:
            return kColCreditTekiyo;
    }
}

QString Text(std::string_view cp932) {
    return QString::fromStdString(ToUtf8(cp932));
}

// Indexed by the table's Column values, so the captions must keep the order of that enum. They are
// UTF-8 literals, unlike the code page 932 strings that Text converts.
const char* const kHeaders[] = {"取込",     "状態", "行",       "日付",     "借方科目",
                                "借方摘要", "金額", "貸方科目", "貸方摘要", "理由"};

}  // namespace

ImportLinesModel::ImportLinesModel(const Book& book, QObject* parent)
    : QAbstractTableModel(parent), book_(book) {}

// Replaces the whole table under a model reset, so selections and edits of the earlier lines are
// gone afterwards. The old lines are dropped before the old texts because their strings may be
// views into them. kamoku then decides which cells IsEditable opens and how SetCounter treats an
// unknown description.
void ImportLinesModel::SetLines(std::vector<ImportLine> lines, int kamoku,
                                std::shared_ptr<const void> texts) {
    beginResetModel();
    lines_ = std::move(lines);
    texts_ = std::move(texts);
    kamoku_ = kamoku;
    for (ImportLine& line : lines_) {
        // Duplicates start unticked and all other lines ticked. This overwrites whatever the plan
        // had in excluded, so ticks set by the user do not survive new lines.
        line.excluded = line.state == ImportState::Duplicate;
    }
    endResetModel();
}

// Adds the error lines to those already left out; a line the user unticked stays unticked. The
// states do not change, so an error line is still shown as one.
void ImportLinesModel::ExcludeErrors() {
    for (ImportLine& line : lines_) {
        line.excluded = line.excluded || line.state == ImportState::Error;
    }
    emit dataChanged(index(0, kTake), index(rowCount() - 1, kTake));
    emit LinesEdited();
}

int ImportLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ImportLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString ImportLinesModel::CodeText(int code) const {
    // Code 0 stands for no entry and shows as an empty cell instead of being looked up in the
    // dictionary.
    return code == 0 ? QString() : Text(book_.GetDic().GetAtStringByCode(code));
}

// A journal name to be registered at the import is shown where its code will stand.
QString ImportLinesModel::NameText(const ImportLine& line, int column, int code) const {
    // A pending name wins over the code, since the code cannot yet stand for an entry that will be
    // registered later.
    for (const NewName& name : line.newNames) {
        if (name.column == BookColumnOf(column)) {
            return Text(name.name);
        }
    }
    return CodeText(code);
}

// The edit role gets the same text as the display role, so an editor opens with the name now
// shown. The tick column has a check state but no text and falls through to the empty default. The
// index must be valid, since its row is used unchecked.
QVariant ImportLinesModel::data(const QModelIndex& index, int role) const {
    const ImportLine& line = lines_[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == kTake) {
        return line.excluded ? Qt::Unchecked : Qt::Checked;
    }
    if (role == Qt::TextAlignmentRole && (index.column() == kAmount || index.column() == kRow)) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    // A description waiting to be registered is shown on the counter side only; the other side
    // keeps the name of its own code. counterOnDebit tells which side that is.
    bool counterShowsNew = !line.newTekiyo.empty();
    switch (index.column()) {
        case kState:
            return Text(ImportStateCaption(line.state));
        case kRow:
            return QString::number(line.rowNumber);
        case kDate:
            // The date packs the month in the high byte and the day in the low one: 0x0C1F gives
            // 12 and 31, shown as 12/31 after the year. An error line without a year has no usable
            // date and stays blank.
            return line.state == ImportState::Error && line.year == 0 ? QString()
                                                                      : QString("%1/%2/%3")
                                                                            .arg(line.year)
                                                                            .arg(line.date >> 8)
                                                                            .arg(line.date & 0xFF);
        case kDebitKamoku:
            return NameText(line, kDebitKamoku, line.debitKamoku);
        case kDebitTekiyo:
            return counterShowsNew && line.counterOnDebit
                       ? Text(line.newTekiyo)
                       : NameText(line, kDebitTekiyo, line.debitTekiyo);
        case kAmount:
            return Text(GroupDigits(AmountText(line.amount)));
        case kCreditKamoku:
            return NameText(line, kCreditKamoku, line.creditKamoku);
        case kCreditTekiyo:
            return counterShowsNew && !line.counterOnDebit
                       ? Text(line.newTekiyo)
                       : NameText(line, kCreditTekiyo, line.creditTekiyo);
        case kReason:
            return Text(line.reason);
        default:
            return {};
    }
}

QVariant ImportLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles go to the base class. The bound on section keeps the caption
    // array from being read past its end.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= kColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromUtf8(kHeaders[section]);
}

// Dates, amounts and states are never edited here. A journal (kamoku_ 0) opens both sides; a
// statement opens the counter side alone, as the other side is the statement's own account. Error
// lines are closed entirely, but flags still lets them be ticked.
bool ImportLinesModel::IsEditable(const ImportLine& line, int column) const {
    if (line.state == ImportState::Error) {
        return false;
    }
    if (kamoku_ == 0) {
        return column == kDebitKamoku || column == kDebitTekiyo || column == kCreditKamoku ||
               column == kCreditTekiyo;
    }
    return line.counterOnDebit ? column == kDebitKamoku || column == kDebitTekiyo
                               : column == kCreditKamoku || column == kCreditTekiyo;
}

Qt::ItemFlags ImportLinesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const ImportLine& line = lines_[static_cast<std::size_t>(index.row())];
    if (index.column() == kTake) {
        flags |= Qt::ItemIsUserCheckable;
    }
    if (IsEditable(line, index.column())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// Looks the trimmed text up as a name or associative code and stores the code found, returning
// false with the line untouched if the text is refused. Empty text is accepted and sets code 0,
// which clears the cell. An unknown description on a statement line is accepted too: the code
// stays 0 and the text goes to newTekiyo.
bool ImportLinesModel::SetCounter(ImportLine& line, int column, const std::string& text) {
    const Dic& dic = book_.GetDic();
    ImportNames names(dic);
    bool kamoku = column == kDebitKamoku || column == kCreditKamoku;
    bool debit = column == kDebitKamoku || column == kDebitTekiyo;
    std::string name = TrimName(text);
    int code = kamoku ? names.KamokuByNameOrRenso(dic, name) : names.TekiyoByNameOrRenso(dic, name);
    bool counter = kamoku_ != 0;
    if (code == 0 && !name.empty() && (kamoku || !counter)) {
        return false;  // an account must exist; a journal's description too
    }
    // Picks one of the line's four code fields from the two flags, so the steps below serve both
    // sides alike.
    int& target = kamoku ? (debit ? line.debitKamoku : line.creditKamoku)
                         : (debit ? line.debitTekiyo : line.creditTekiyo);
    target = code;
    // What the user typed replaces a name that was to be registered for the column.
    std::erase_if(line.newNames,
                  [&](const NewName& pending) { return pending.column == BookColumnOf(column); });
    if (!kamoku && counter) {
        // A description that was found clears the pending one; otherwise data would go on showing
        // newTekiyo in place of the code's name.
        line.newTekiyo = code == 0 ? TekiyoNameOfText(name) : std::string();
    }
    if (counter) {
        RestateLine(line);
    } else if (line.state == ImportState::Check &&
               line.reason.View().find(name) != std::string_view::npos) {
        line.state = ImportState::New;
        line.reason.clear();
    }
    return true;
}

// Handles the tick box and the four side cells. The order of the conditions matters: SetCounter
// changes the line, so it runs only after the role and the cell have been accepted. A refused edit
// returns false without signals, and the cell keeps its old text.
bool ImportLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    ImportLine& line = lines_[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == kTake) {
        line.excluded = value.toInt() != Qt::Checked;
        if (!line.excluded && line.state == ImportState::Duplicate) {
            RestateLine(line);  // the user takes it although the book seems to hold it
        }
    } else if (role != Qt::EditRole || !IsEditable(line, index.column()) ||
               !SetCounter(line, index.column(), FromUtf8(value.toString().toStdString()))) {
        return false;
    }
    // The whole row is announced, not just the edited cell, because an edit can also change the
    // state and the reason.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
    // The window recounts its summary and balance on this signal, so it has to come after the line
    // is complete.
    emit LinesEdited();
    return true;
}

}  // namespace ledgora
