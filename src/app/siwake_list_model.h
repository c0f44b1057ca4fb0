// The template list's rows as a Qt table model: three columns in the explanation view, six in
// the journal view, converted to Unicode as the view asks for them.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "platform/siwake_dialogs.h"

namespace ledgora {

class SiwakeListModel : public QAbstractTableModel {
public:
    SiwakeListModel(const SiwakeListRequest& request, QObject* parent);

    void SetViewMode(int viewMode);
    int ViewMode() const { return viewMode_; }
    // The row texts' column behind a column of the current view.
    int SourceColumn(int column) const;
    // What a heading row shows in a journal-view item column of that width.
    void SetDashes(int column, const QString& dashes);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const SiwakeListRequest& request_;
    int viewMode_ = kSiwakeListViewSetumei;
    std::array<QString, kSiwakeListColumns> dashes_;
};

}  // namespace ledgora
