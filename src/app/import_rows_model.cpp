// The raw rows model: fields converted for display only when a row is on screen.
#include "app/import_rows_model.h"

#include "import/delimited_rows.h"
#include "text/cp932.h"

namespace ledgora {

// Shows the parsed fields of a statement file read-only, straight from the caller's table. Just
// the pointer is kept, so the table must outlive its use here, and SetRows must be called again
// after its contents change, even at the same address, so that the reset makes views ask for the
// new counts. Null shows an empty table.
void ImportRowsModel::SetRows(const DelimitedRows* rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || rows_ == nullptr ? 0 : static_cast<int>(rows_->RowCount());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || rows_ == nullptr ? 0 : static_cast<int>(rows_->ColumnCount());
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || rows_ == nullptr) {
        return {};
    }
    return QString::fromStdString(ToUtf8(rows_->Field(static_cast<std::size_t>(index.row()),
                                                      static_cast<std::size_t>(index.column()))));
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole) {
        // Both directions count from one, so a column's heading agrees with the number on its role
        // box in the import window.
        return QString::number(section + 1);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace ledgora
