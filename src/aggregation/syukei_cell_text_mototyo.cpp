// Body cells of the ledgers: the ledger's own texts, aligned and in the counterpart's colour.
#include "aggregation/syukei_cell_text_parts.h"

#include <charconv>
#include <string_view>

#include "aggregation/mototyo_layout.h"
#include "aggregation/mototyo_syukei.h"
#include "aggregation/syukei_layout.h"
#include "dic/dic.h"
#include "store/line_record.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Amount columns come last in a ledger, so one comparison separates them. Both ways of building a
// ledger cell use this function and therefore align alike.
TextAlign AlignOf(int column) {
    if (column >= kMototyoColumnFirstAmount) {
        return TextAlign::Right;
    }
    return IsMototyoCellCentred(column) ? TextAlign::Center : TextAlign::Left;
}

// Gives a cell its text in place, so that a short text needs no allocation; an empty text
// leaves the cell empty, as MototyoCell does.
void SetCellText(SyukeiTableCell& cell, int column, std::string_view text, Rgb color) {
    if (text.empty()) {
        return;
    }
    cell.kind = column >= kMototyoColumnFirstAmount ? SyukeiCellKind::Amount : SyukeiCellKind::Text;
    // The text is copied into the cell, so callers may pass a view of a buffer on their own stack.
    cell.text.assign(text);
    cell.align = AlignOf(column);
    cell.color = color;
}

void SetAmountCell(SyukeiTableCell& cell, int column, double amount, Rgb color) {
    char text[kAmountTextCapacity];
    // The writer returns the end of what it wrote, and the length is taken from that instead of a
    // terminating zero.
    SetCellText(cell, column, std::string_view(text, WriteAmountText(text, amount) - text), color);
}

void SetDateCell(SyukeiTableCell& cell, std::int16_t date, Rgb color) {
    // The packed date is put into a line record only to borrow its decoding of month and day. The
    // result has no padding: the 31st of March becomes 3/31.
    LineRecord line;
    line.date = date;
    char text[16];
    char* end = std::to_chars(text, text + 8, line.Month()).ptr;
    *end++ = '/';
    end = std::to_chars(end, end + 8, line.Day()).ptr;
    SetCellText(cell, 0, std::string_view(text, end - text), color);
}

// An account without a name shows "空白".
std::string_view KamokuName(const Dic& dic, int code) {
    const std::string& name = dic.GetAtStringByCode(code);
    return name.empty() ? std::string_view("空白"_j) : std::string_view(name);
}

}  // namespace

// Builds one cell through the ledger's own text function, while FillMototyoRow writes a whole row
// without it. Both must give the same result, so a change to a column's content belongs in both.
SyukeiTableCell MototyoCell(const SyukeiTableSource& source, int index, int column) {
    // Tables are addressed with columns up to 9, but a ledger ends at column 8; the rest are
    // empty.
    if (column < 0 || column > kMototyoColumnLast) {
        return {};
    }
    const MototyoTable& table = source.results.mototyo;
    const MototyoRow& row = table.Row(index);
    std::string text = MototyoCellText(source.dic, table, source.query, row, column);
    if (text.empty()) {
        return {};
    }
    SyukeiTableCell cell = TextCell(std::move(text), AlignOf(column),
                                    SyukeiClassColor(MototyoRowClass(source.dic, row)));
    // TextCell marks everything as text, so the amount columns get their kind afterwards.
    if (column >= kMototyoColumnFirstAmount) {
        cell.kind = SyukeiCellKind::Amount;
    }
    return cell;
}

// Looks up the row and its colour once for all columns. The target cells must be empty beforehand,
// because empty texts and an unused last column are skipped and would leave old content standing.
void FillMototyoRow(const SyukeiTableSource& source, int index, SyukeiTableRow& out) {
    const Dic& dic = source.dic;
    const SyukeiQuery& query = source.query;
    const MototyoTable& table = source.results.mototyo;
    const MototyoRow& row = table.Row(index);
    Rgb color = SyukeiClassColor(MototyoRowClass(dic, row));
    SetDateCell(out.cells[0], row.date, color);
    SetCellText(out.cells[1], 1, KamokuName(dic, row.ownAccount), color);
    SetCellText(out.cells[2], 2, dic.GetAtStringByCode(row.ownDescription), color);
    SetCellText(out.cells[3], 3, KamokuName(dic, row.counterAccount), color);
    SetCellText(out.cells[4], 4, dic.GetAtStringByCode(row.counterDescription), color);
    SetAmountCell(out.cells[5], 5, row.debit, color);
    // The running balance includes the amount carried in, so the carry is taken out to show the
    // movement of the period alone. With 1,000 debit and 200 credit carried and a balance of 950,
    // the cell is based on 950 - 800 = 150. MototyoSign then sets the sign for the subject.
    SetAmountCell(out.cells[6], 6, row.credit, color);
    SetAmountCell(out.cells[7], 7,
                  MototyoSign(query, row.balance - (table.carryDebit - table.carryCredit)), color);
    // The balance including the carry is shown just for balance subjects; for others the cell
    // stays as it was.
    if (IsMototyoBalanceSubject(query)) {
        SetAmountCell(out.cells[8], 8, MototyoSign(query, row.balance), color);
    }
}

}  // namespace ledgora
