// A search result as a Qt table model: the texts of a row are made when the view shows it.
#pragma once

#include <QAbstractTableModel>

#include "store/found_line_table.h"

namespace ledgora {

class FoundLineModel : public QAbstractTableModel {
public:
    FoundLineModel(const Book& book, QObject* parent);

    FoundLineTable& Table() { return table_; }
    const FoundLineTable& Table() const { return table_; }
    // A new search, or the same one again after the books changed.
    void Search(const LineSearchConditions& conditions);
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    FoundLineTable table_;
};

}  // namespace ledgora
