// The body cells of each table type and the cell makers they share.
#pragma once

#include <string>

#include "aggregation/statement_table.h"
#include "aggregation/statement_table_cell.h"
#include "aggregation/statement_table_source.h"

namespace ledgora {

StatementCell SuiiCell(const StatementTableSource& source, int row, int column);
StatementCell MesaiCell(const StatementTableSource& source, int row, int column);
Rgb MesaiRowBackground(const StatementTableSource& source, int row);
StatementCell MototyoCell(const StatementTableSource& source, int row, int column);
// The same cells of a ledger row, filled in place into a row of empty cells.
void FillMototyoRow(const StatementTableSource& source, int row, StatementRow& out);

// An amount text, right-aligned.
StatementCell AmountCell(double amount, Rgb color = statement_colors::kBlack);
StatementCell TextCell(std::string text, TextAlign align, Rgb color = statement_colors::kBlack);
StatementCell BarCell(double value, double maximum, int colorIndex, bool label);
// A raised button without text.
StatementCell ButtonCell();

}  // namespace ledgora
