// Sorting leaves blank lines anywhere, so they are cleared away afterwards.
#include "entry/line_op_sort.h"

#include "entry/kinyu_blank_lines.h"
#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {

void SortByDate(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (view.GetBook().SortMonthByDate(state.year, state.month)) {
        view.RequestBookRedraw(state.topRow);
    }
    RemoveBlankLines(view);
}

}  // namespace ledgora
