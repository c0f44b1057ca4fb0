// The captions of each table type.
#pragma once

#include "aggregation/syukei_layout.h"

namespace ledgora {

void SuiiLayout(const StatementTableSource& source, SyukeiLayoutTexts& texts);
void MesaiLayout(const StatementTableSource& source, SyukeiLayoutTexts& texts);
void MototyoLayout(const StatementTableSource& source, SyukeiLayoutTexts& texts);

// Totals cell 50 + column as an amount.
void SetTotalAmount(SyukeiLayoutTexts& texts, int column, double amount);

}  // namespace ledgora
