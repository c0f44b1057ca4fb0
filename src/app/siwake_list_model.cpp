// Only the rows on screen are converted, so a long list opens at once.
#include "app/siwake_list_model.h"

#include "app/qt_text.h"

namespace ledgora {
namespace {

// Presents the request's rows to a Qt view in one of two column sets. These arrays map a view
// column to the index of a text in the row, and both data and headerData go through SourceColumn,
// so a column number has a meaning only together with the current mode. The model refers to the
// request without copying it, so the request must outlive the model.
constexpr std::array<int, 3> kSetumeiView{kSiwakeListName, kSiwakeListSetumei, kSiwakeListRenso};
constexpr std::array<int, 6> kSiwakeView{kSiwakeListName,         kSiwakeListFirstKamoku,
                                         kSiwakeListFirstTekiyo,  kSiwakeListAmount,
                                         kSiwakeListSecondKamoku, kSiwakeListSecondTekiyo};

}  // namespace

SiwakeListModel::SiwakeListModel(const SiwakeListRequest& request, QObject* parent)
    : QAbstractTableModel(parent), request_(request) {}

// Any value other than the journal view's selects the explanation view. The mode changes inside a
// model reset because the column count switches between 3 and 6, and indexes held by a view would
// no longer fit.
void SiwakeListModel::SetViewMode(int viewMode) {
    beginResetModel();
    viewMode_ = viewMode == kSiwakeListViewSiwake ? kSiwakeListViewSiwake : kSiwakeListViewSetumei;
    endResetModel();
}

// The column is not checked and must be below columnCount() for the current mode: column 3 is the
// amount in the journal view but past the end in the explanation view.
int SiwakeListModel::SourceColumn(int column) const {
    if (viewMode_ == kSiwakeListViewSiwake) {
        return kSiwakeView[static_cast<std::size_t>(column)];
    }
    return kSetumeiView[static_cast<std::size_t>(column)];
}

// The column is one of the view, not of the row texts, since data looks the dashes up by
// index.column(). No change signal is sent, so a view already showing the rows has to be repainted
// by the caller.
void SiwakeListModel::SetDashes(int column, const QString& dashes) {
    dashes_[static_cast<std::size_t>(column)] = dashes;
}

int SiwakeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(request_.rows.size());
}

int SiwakeListModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return viewMode_ == kSiwakeListViewSiwake ? static_cast<int>(kSiwakeView.size())
                                              : static_cast<int>(kSetumeiView.size());
}

QVariant SiwakeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    int source = SourceColumn(index.column());
    if (role == Qt::TextAlignmentRole) {
        Qt::Alignment horizontal = source == kSiwakeListAmount ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const SiwakeListRow& row = request_.rows[static_cast<std::size_t>(index.row())];
    if (row.heading && viewMode_ == kSiwakeListViewSiwake && source != kSiwakeListName) {
        return dashes_[static_cast<std::size_t>(index.column())];
    }
    QString text = ToQString(row.texts[static_cast<std::size_t>(source)]);
    // The name's padding lines names up in a fixed-pitch list; here it would only be elided.
    if (source == kSiwakeListName) {
        // Handles full-width and ASCII spaces in any mixture. A name of nothing but padding ends
        // up empty, which stops the loop.
        while (text.endsWith(QChar(0x3000)) || text.endsWith(' ')) {
            text.chop(1);
        }
    }
    return text;
}

QVariant SiwakeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    int source = SourceColumn(section);
    switch (source) {
        case kSiwakeListName:
            return ToQString(request_.nameHeading);
        case kSiwakeListAmount:
            return ToQString(request_.amountHeading);
        case kSiwakeListRenso:
            return ToQString(request_.rensoHeading);
        case kSiwakeListSetumei:
            return ToQString(request_.setumeiHeading);
        default:
            // The name and the amount have headings of their own, so columns before the amount
            // shift by one and those after it by two. Were the amount column 3, columns 2 and 4
            // would read entries 1 and 2.
            return ToQString(request_.itemHeadings[static_cast<std::size_t>(
                source < kSiwakeListAmount ? source - 1 : source - 2)]);
    }
}

}  // namespace ledgora
