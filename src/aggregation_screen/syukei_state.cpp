// The aggregation state as the wiring installed it in the view.
#include "aggregation_screen/syukei_state.h"

#include "view/ledgora_view.h"

namespace ledgora {

// The screen's functions reach their results and table through these accessors, which take the
// state registered under kScreenSyukei. The cast is unchecked and the pointer is dereferenced
// directly, so the wiring must have installed a SyukeiState there before the first call.
SyukeiState& SyukeiStateOf(CLedgoraView& view) {
    return static_cast<SyukeiState&>(*view.ScreenStateOf(kScreenSyukei));
}

const SyukeiState& SyukeiStateOf(const CLedgoraView& view) {
    return static_cast<const SyukeiState&>(*view.ScreenStateOf(kScreenSyukei));
}

SyukeiTableSource SyukeiSourceOf(const CLedgoraView& view) {
    const SyukeiState& state = SyukeiStateOf(view);
    return MakeSyukeiTableSource(view.GetBook(), view.Query(), state.results,
                                 state.statementStructure);
}

int SyukeiTableRows(const CLedgoraView& view) {
    return static_cast<int>(SyukeiStateOf(view).table.rows.size());
}

}  // namespace ledgora
