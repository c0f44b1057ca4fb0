// Captions of the ledgers, taken from the ledger's own texts.
#include "aggregation/syukei_layout_parts.h"

#include "aggregation/mototyo_layout.h"

namespace ledgora {

// Copies the ledger's own captions into the shared layout, addressing them by cell number: 30 +
// column for headers and 50 + column for totals, so column 7 reads cells 37 and 57.
void MototyoLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const Dic& dic = source.dic;
    const SyukeiQuery& query = source.query;
    texts.title = MototyoTitle(dic, query);
    texts.subtitle = MototyoSubtitle(dic, query);
    texts.columnWeights = MototyoColumnWeights(dic, query);
    for (int column = 0; column < 10; ++column) {
        texts.header[column] = MototyoHeaderText(dic, query, 30 + column);
        texts.totals[column] = MototyoTotalText(source.results.mototyo, query, 50 + column);
    }
    // Must follow the loop above, because a total counts as an amount only where a text was filled
    // in.
    for (int column = 5; column <= 8; ++column) {
        texts.totalsAmount[column] = !texts.totals[column].empty();
    }
}

}  // namespace ledgora
