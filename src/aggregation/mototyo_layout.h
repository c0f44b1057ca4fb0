// The ledger's texts and column weights on the aggregation screen.
#pragma once

#include <array>
#include <string>

#include "aggregation/mototyo_table.h"
#include "store/syukei_params.h"

namespace ledgora {

class Dic;

// "総勘定元帳" or "摘要元帳".
std::string MototyoTitle(const Dic& dic, const SyukeiQuery& query);
// The class name of item1Class, then "（" subject "：" second item "）".
std::string MototyoSubtitle(const Dic& dic, const SyukeiQuery& query);
// The caption of header cell 30..39; empty for cells without one.
std::string MototyoHeaderText(const Dic& dic, const SyukeiQuery& query, int cell);
// The text of body column 0..9 of a row.
std::string MototyoCellText(const Dic& dic, const MototyoTable& table, const SyukeiQuery& query,
                            const MototyoRow& row, int column);
// The text of totals cell 50..59.
std::string MototyoTotalText(const MototyoTable& table, const SyukeiQuery& query, int cell);
// Columns 2 and 4 (descriptions) are centred, column 0 is centred on its "/".
bool IsMototyoCellCentred(int column);
// The class whose text colour a body row takes: that of its counterpart account.
int MototyoRowClass(const Dic& dic, const MototyoRow& row);
// Column weights of the header, body and totals rows (document setting 9 picks the layout).
std::array<int, 10> MototyoColumnWeights(const Dic& dic, const SyukeiQuery& query);

}  // namespace ledgora
