// The body cells of each table type and the cell makers they share.
#pragma once

#include <string>

#include "aggregation/syukei_table.h"
#include "aggregation/syukei_table_cell.h"
#include "aggregation/syukei_table_source.h"

namespace ledgora {

SyukeiTableCell SuiiCell(const SyukeiTableSource& source, int row, int column);
SyukeiTableCell MesaiCell(const SyukeiTableSource& source, int row, int column);
Rgb MesaiRowBackground(const SyukeiTableSource& source, int row);
SyukeiTableCell MototyoCell(const SyukeiTableSource& source, int row, int column);
// The same cells of a ledger row, filled in place into a row of empty cells.
void FillMototyoRow(const SyukeiTableSource& source, int row, SyukeiTableRow& out);

// An amount text, right-aligned.
SyukeiTableCell AmountCell(double amount, Rgb color = syukei_colors::kBlack);
SyukeiTableCell TextCell(std::string text, TextAlign align, Rgb color = syukei_colors::kBlack);
SyukeiTableCell BarCell(double value, double maximum, int colorIndex, bool label);
// A raised button without text.
SyukeiTableCell ButtonCell();

}  // namespace ledgora
