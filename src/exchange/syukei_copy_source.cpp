// Binds the table copy to the aggregation table model of an aggregation window.
#include "exchange/syukei_copy_source.h"

#include "aggregation/suii_syukei.h"
#include "aggregation/syukei_table.h"

namespace ledgora {

SyukeiCopySource MakeSyukeiCopySource(const SyukeiTable& table, const SyukeiTableSource& source) {
    const SyukeiQuery& query = source.query;
    bool classSelected = query.type == kTypeSuii && SuiiSelectedClass(source.dic, query) != 0;
    SyukeiCopySource copy;
    copy.columns = SyukeiCopyColumnsOf(query.type, query.kind, classSelected);
    copy.rowCount = static_cast<int>(table.rows.size());
    copy.caption = [&table](int cell) { return table.layout.CellText(cell); };
    copy.cellText = [&table](int row, int column) { return table.rows[row].cells[column].text; };
    return copy;
}

}  // namespace ledgora
