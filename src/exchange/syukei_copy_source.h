// What the clipboard copy reads of an aggregation window: its aggregation table model.
#pragma once

#include "exchange/syukei_table_text.h"

namespace ledgora {

struct SyukeiTable;
struct SyukeiTableSource;

// The copy source of the window's table model, whose type, kind and selected class the
// table source gives; the model must outlive the returned source.
SyukeiCopySource MakeSyukeiCopySource(const SyukeiTable& table, const SyukeiTableSource& source);

}  // namespace ledgora
