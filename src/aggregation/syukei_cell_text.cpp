// Body cells of the aggregation tables, by the window's table type.
#include "aggregation/syukei_cell_text.h"

#include <utility>

#include "aggregation/syukei_cell_text_parts.h"
#include "dic/account_class.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {

std::string ProfitCaption(bool positive, bool statementStructure) {
    if (statementStructure) {
        return positive ? "（収益－費用）"_j : "（費用－収益）"_j;
    }
    return positive ? "当期利益"_j : "当期損失"_j;
}

// The sign decides first: a balance of -300 is shown on the credit side whatever its class. Only a
// zero needs the class, and capital is the class that changes sides with the statement: a zero
// goes to the debit side in a profit and loss statement and to the credit side in the other kinds.
// The caller asks once per side and leaves the cell empty on false.
bool ShowOnSide(double balance, int dicClass, int kind, bool debitSide) {
    bool soneki = kind == kKindSoneki;
    if (debitSide) {
        return balance > 0 || (balance == 0 && (IsDebitBalanceClass(dicClass) ||
                                                (soneki && dicClass == kClassCapital)));
    }
    return balance < 0 ||
           (balance == 0 && (dicClass == kClassLiability || dicClass == kClassRevenue ||
                             (!soneki && dicClass == kClassCapital)));
}

// The count comes from the table that the query's type names, the same choice SyukeiCell makes, so
// the two switches have to stay in step. An unknown type gives a table without rows.
int SyukeiRowCount(const SyukeiTableSource& source) {
    switch (source.query.type) {
        case kTypeSuii:
            return source.results.suii.GetSize();
        case kTypeMesai:
            return source.results.mesai.GetSize();
        case kTypeMototyo:
            return source.results.mototyo.GetSize();
        default:
            return 0;
    }
}

SyukeiTableCell SyukeiCell(const SyukeiTableSource& source, int row, int column) {
    switch (source.query.type) {
        case kTypeSuii:
            return SuiiCell(source, row, column);
        case kTypeMesai:
            return MesaiCell(source, row, column);
        case kTypeMototyo:
            return MototyoCell(source, row, column);
        default:
            return {};
    }
}

// The whole cell is built and its text taken, so shown and copied text cannot differ. Bars and
// plain buttons have no text and come out empty.
std::string SyukeiCellText(const SyukeiTableSource& source, int row, int column) {
    return SyukeiCell(source, row, column).text;
}

// Row shading exists in the detail tables alone.
Rgb SyukeiRowBackground(const SyukeiTableSource& source, int row) {
    return source.query.type == kTypeMesai ? MesaiRowBackground(source, row)
                                           : syukei_colors::kWhite;
}

SyukeiTableCell AmountCell(double amount, Rgb color) {
    SyukeiTableCell cell;
    cell.kind = SyukeiCellKind::Amount;
    cell.text = AmountText(amount);
    cell.align = TextAlign::Right;
    cell.color = color;
    return cell;
}

SyukeiTableCell TextCell(std::string text, TextAlign align, Rgb color) {
    SyukeiTableCell cell;
    cell.kind = SyukeiCellKind::Text;
    cell.text = std::move(text);
    cell.align = align;
    cell.color = color;
    return cell;
}

// The value and its maximum are stored unscaled, so the ratio is left to whoever draws the bar.
// The colour index is an account class number in most callers, or 0 for a balance on the unusual
// side.
SyukeiTableCell BarCell(double value, double maximum, int colorIndex, bool label) {
    SyukeiTableCell cell;
    cell.kind = SyukeiCellKind::Bar;
    cell.bar = {value, maximum, colorIndex, label};
    return cell;
}

SyukeiTableCell ButtonCell() {
    SyukeiTableCell cell;
    // The button flag is separate from the kind, which keeps its default here. A text cell can
    // therefore carry the flag too, as the period cell of a yearly trend does.
    cell.button = true;
    return cell;
}

}  // namespace ledgora
