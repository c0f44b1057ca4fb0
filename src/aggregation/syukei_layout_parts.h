// The captions of each table type.
#pragma once

#include "aggregation/syukei_layout.h"

namespace ledgora {

void SuiiLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts);
void MesaiLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts);
void MototyoLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts);

// Totals cell 50 + column as an amount.
void SetTotalAmount(SyukeiLayoutTexts& texts, int column, double amount);

}  // namespace ledgora
