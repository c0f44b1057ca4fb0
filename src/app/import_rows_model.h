// The raw rows of a statement file, as the import window shows them above the lines.
#pragma once

#include <QAbstractTableModel>

namespace ledgora {

class DelimitedRows;

class ImportRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(const DelimitedRows* rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DelimitedRows* rows_ = nullptr;
};

}  // namespace ledgora
