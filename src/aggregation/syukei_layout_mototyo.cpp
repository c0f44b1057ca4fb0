// Captions of the ledgers, taken from the ledger's own texts.
#include "aggregation/syukei_layout_parts.h"

#include "aggregation/mototyo_layout.h"

namespace ledgora {

void MototyoLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const Dic& dic = source.dic;
    const SyukeiParams& params = source.params;
    texts.title = MototyoTitle(dic, params);
    texts.subtitle = MototyoSubtitle(dic, params);
    texts.columnWeights = MototyoColumnWeights(dic, params);
    for (int column = 0; column < 10; ++column) {
        texts.header[column] = MototyoHeaderText(dic, params, 30 + column);
        texts.totals[column] = MototyoTotalText(source.results.mototyo, params, 50 + column);
    }
    for (int column = 5; column <= 8; ++column) {
        texts.totalsAmount[column] = !texts.totals[column].empty();
    }
}

}  // namespace ledgora
