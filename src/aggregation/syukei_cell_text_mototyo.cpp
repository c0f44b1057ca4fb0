// Body cells of the ledgers: the ledger's own texts, aligned and in the counterpart's colour.
#include "aggregation/syukei_cell_text_parts.h"

#include "aggregation/mototyo_layout.h"

namespace ledgora {
namespace {

constexpr int kFirstAmountColumn = 5;
constexpr int kLastColumn = 8;

TextAlign AlignOf(int column) {
    if (column >= kFirstAmountColumn) {
        return TextAlign::Right;
    }
    return IsMototyoCellCentred(column) ? TextAlign::Center : TextAlign::Left;
}

}  // namespace

StatementCell MototyoCell(const StatementTableSource& source, int index, int column) {
    if (column < 0 || column > kLastColumn) {
        return {};
    }
    const MototyoTable& table = source.results.mototyo;
    const MototyoRow& row = table.Row(index);
    std::string text = MototyoCellText(source.dic, table, source.params, row, column);
    if (text.empty()) {
        return {};
    }
    StatementCell cell = TextCell(std::move(text), AlignOf(column),
                                  StatementClassColor(MototyoRowClass(source.dic, row)));
    if (column >= kFirstAmountColumn) {
        cell.kind = StatementCellKind::Amount;
    }
    return cell;
}

}  // namespace ledgora
