// The body cells of the trend, detail and ledger tables: texts, kinds, colours and bars.
#pragma once

#include <string>

#include "aggregation/syukei_table_cell.h"
#include "aggregation/syukei_table_source.h"

namespace ledgora {

// The caption of the profit (positive) or loss: "（収益－費用）" and "（費用－収益）" for a
// book with a statement structure, else "当期利益" and "当期損失".
std::string ProfitCaption(bool positive, bool statementStructure);

// Whether a balance (debit − credit) of the class is shown on the debit side (debitSide) or
// the credit side of a statement of the kind; a zero balance goes to the class's own side.
bool ShowOnSide(double balance, int dicClass, int kind, bool debitSide);

// The number of body rows of the window's table.
int SyukeiRowCount(const SyukeiTableSource& source);

// Body cell column 0..9 of a table row; Empty for cells without content.
SyukeiTableCell SyukeiCell(const SyukeiTableSource& source, int row, int column);

// The text of a body cell, as shown and as copied to the clipboard; amounts are not grouped.
std::string SyukeiCellText(const SyukeiTableSource& source, int row, int column);

// The background colour of a body row.
Rgb SyukeiRowBackground(const SyukeiTableSource& source, int row);

}  // namespace ledgora
