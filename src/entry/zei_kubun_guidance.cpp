// The cursor side's effective tax category, read from the line and the stored categories.
#include "entry/zei_kubun_guidance.h"

#include "entry/entry_state.h"
#include "store/book.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Builds the tax category text for the line side under the cursor. It first rules out the states
// with nothing to show, then picks the debit or credit codes by column and lets ZeiKubunTable name
// the code that decides.
std::string ZeiKubunGuidance(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    const EntryState& entry = EntryStateOf(view);
    if ((kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) || view.IsSiwakeDicShown() ||
        entry.searchMode || entry.replaceMode) {
        return {};
    }
    const ViewState& state = view.State();
    const MonthArray& lines = view.GetBook().MonthLines(state.year, state.month);
    if (state.cursorRow < 0 || state.cursorRow >= static_cast<int>(lines.size())) {
        return {};
    }
    const LineRecord& line = lines[state.cursorRow];
    int column = view.ScreenToBookCol(state.cursorRow, state.cursorColumn);
    // Only the two debit columns select the debit side; any other column reads the credit side.
    bool debit = column == kColDebitKamoku || column == kColDebitTekiyo;
    int kamoku = debit ? line.debitKamoku : line.creditKamoku;
    int tekiyo = debit ? line.debitTekiyo : line.creditTekiyo;
    const Dic& dic = view.GetBook().GetDic();
    // Code 0 means no account, and codes above the upper bound are not in the dictionary.
    if (kamoku <= 0 || kamoku > dic.GetUpperBound()) {
        return {};
    }
    ZeiKubunTable table(dic);
    int code = table.DecidingCode(kamoku, tekiyo);
    std::string text = "　税区分："_j + ZeiKubunName(table.OfItem(code));
    return table.IsDefault(code) ? text + "（既定）"_j : text;
}

}  // namespace ledgora
