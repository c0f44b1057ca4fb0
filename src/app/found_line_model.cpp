// Only the rows on screen are converted to Unicode, so a million found lines show at once.
#include "app/found_line_model.h"

#include "app/qt_text.h"

namespace ledgora {

// Presents a FoundLineTable to Qt's views: the table does the searching, sorting and text making,
// and this class adds the notifications and roles that a view expects. Search() and Refresh()
// replace the rows inside a model reset, so views drop their current index and selection and
// callers must set them again. Row and column numbers pass straight through to the table.
FoundLineModel::FoundLineModel(const Book& book, QObject* parent)
    : QAbstractTableModel(parent), table_(book) {}

void FoundLineModel::Search(const LineSearchConditions& conditions) {
    beginResetModel();
    table_.Search(conditions);
    endResetModel();
}

void FoundLineModel::Refresh() {
    beginResetModel();
    table_.Refresh();
    endResetModel();
}

int FoundLineModel::rowCount(const QModelIndex& parent) const {
    // A flat list: cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : table_.RowCount();
}

int FoundLineModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFoundColumnCount;
}

QVariant FoundLineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    auto column = static_cast<FoundColumn>(index.column());
    if (role == Qt::TextAlignmentRole) {
        Qt::Alignment horizontal = column == FoundColumn::Amount ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    // Leaves before any text is made, as views ask for several other roles for each cell they
    // paint.
    if (role != Qt::DisplayRole) {
        return {};
    }
    return ToQString(table_.CellText(index.row(), column));
}

QVariant FoundLineModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The section is checked before the cast, so only real columns become a FoundColumn.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kFoundColumnCount) {
        return {};
    }
    return ToQString(FoundColumnHeading(static_cast<FoundColumn>(section)));
}

// Reorders the table itself, with no proxy between, so a view's row number is also the table's.
// FindResultWindow relies on this when it passes current.row() to RowAt().
void FoundLineModel::sort(int column, Qt::SortOrder order) {
    // Qt passes -1 when no column is to be sorted by.
    if (column < 0 || column >= kFoundColumnCount) {
        return;
    }
    emit layoutAboutToBeChanged();
    table_.SortBy(static_cast<FoundColumn>(column), order == Qt::AscendingOrder);
    emit layoutChanged();
}

}  // namespace ledgora
