// Every parameter change reruns the whole aggregation; the layout follows the table's columns.
#include "aggregation_screen/syukei_run.h"

#include <algorithm>

#include "aggregation_screen/syukei_layout_table.h"
#include "aggregation_screen/syukei_state.h"
#include "reports/statement_structure.h"
#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Brings the screen in line with the query: aggregate into the state's results, return to the top
// row, then rebuild table and layout. RelayoutSyukei does the last part alone, for changes that
// leave the results valid.
void RunSyukeiAndShow(CLedgoraView& view) {
    SyukeiState& state = SyukeiStateOf(view);
    Book& book = view.GetBook();
    state.statementStructure = HasStatementStructure(book.GetDic());
    Syukei(book, view.Query(), state.results, view.Services().prompter);
    view.State().topRow = 0;
    RelayoutSyukei(view);
}

void RelayoutSyukei(CLedgoraView& view) {
    SyukeiState& state = SyukeiStateOf(view);
    state.table = BuildSyukeiTable(SyukeiSourceOf(view));
    int& top = view.State().topRow;
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs bounds
    // in order.
    top = std::clamp(top, 0, std::max(0, SyukeiTableRows(view) - 1));
    view.ApplyLayoutTable(SyukeiLayoutTable(state.table.layout.columnWeights));
}

}  // namespace ledgora
